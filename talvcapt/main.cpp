/* main.cpp - TALVCAPT, the capture program for support: runs the module's
 * own drive survey (survey/, through its report run with no sink), passes
 * each of its driver calls on to the disk driver and records every answer
 * (capture_seam.h), and writes them as a drive-set file of the simulated
 * SMART driver, on which the simulated-driver module reports what the
 * module reports on this machine.
 *
 * The file is the one named on the command line, or TVCAPTUR.INI in the
 * current folder (capture_args.h). It is written as the module writes its
 * report files (target_file/temp_file.h): in turn with other writers of the
 * same file, into a temporary file beside it that replaces it only when
 * every write succeeded. The console shows what was recorded per device
 * and drive, and its last line "Result: ..." the file's name; the exit
 * code is 0 when the file was written, 1 when nothing was written (the
 * reason is on the last line). */
#include <windows.h>

#include "capture_args.h"
#include "capture_output.h"
#include "capture_record.h"
#include "capture_seam.h"
#include "entry/launch_parse.h"
#include "entry/report_run.h"
#include "output/sink_failure.h"
#include "program_version.h"
#include "target_file/temp_file.h"
#include "target_file/turn.h"

namespace {

/* "Result: nothing written to ", a path of at most MAX_PATH - 1 characters,
 * ": ", a cause of at most 79 and " (error " ten digits ")": the last line
 * fits RESULT_SIZE. */
enum { EXIT_WRITTEN = 0, EXIT_NOTHING_WRITTEN = 1, RESULT_SIZE = MAX_PATH + 160 };

/* Another capture or module copy writing the same file ends within this. */
const DWORD kTurnWaitMs = 60000;
const UINT kNoErrorBoxes = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;

/* The record of the run, some 6 KB: kept out of the stack. */
CaptureRecord record;
OutputTarget target;

void PrintUsage(void)
{
    PrintLine("Usage: TALVCAPT.EXE [file]");
    PrintLine("  Runs the drive survey of the SMART drive report module and writes every answer");
    PrintLine("  of the drives into the file (TVCAPTUR.INI in the current folder without one),");
    PrintLine("  a drive set for the module's simulated SMART driver. It only reads the drives.");
    PrintLine("  TALVCAPT.EXE /? shows this text.");
}

int NothingWritten(const char *file, const char *cause, DWORD error)
{
    char line[RESULT_SIZE];
    if (!file)
        wsprintfA(line, "Result: nothing written: %s", cause);
    else if (error != 0)
        wsprintfA(line, "Result: nothing written to %s: %s (error %lu)", file,
                  cause, (unsigned long)error);
    else
        wsprintfA(line, "Result: nothing written to %s: %s", file, cause);
    PrintLine(line);
    return EXIT_NOTHING_WRITTEN;
}

/* Ends a run whose failure is kept (output/sink_failure.h). */
int KeptFailure(const char *file)
{
    DWORD error = 0;
    const char *cause = SinkFailureCause(&error);
    return NothingWritten(file, cause, error);
}

/* The survey into the open temporary file. */
void RecordSurvey(HANDLE *file)
{
    const CaptureSinks sinks = CaptureSinksFor(file);
    CaptureBegin(&record, &sinks, PROGRAM_VERSION_TEXT);
    RecordDriverCalls(&record);
    RunReport();
    RecordDriverCalls(NULL);
    CaptureEnd(&record);
}

int Capture(const char *given)
{
    SinkFailureWatch(given);
    if (!ResolveOutputTarget(given, FALSE, &target))
        return KeptFailure(given);
    OutputFileLock turn(target.identity, kTurnWaitMs);
    if (!turn.owned())
        return NothingWritten(target.fullPath,
                              turn.noLock() ? "no turn at the file can be had"
                                            : "another program is still writing it",
                              turn.noLock() ? GetLastError() : 0);
    TempFile temp;
    if (!StartOutputFile(&target, FALSE, &temp)) {
        DropOutputFile(&target, &temp);
        return KeptFailure(target.fullPath);
    }
    HANDLE file = CreateFileA(target.tempPath, GENERIC_WRITE, FILE_SHARE_READ, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        DropOutputFile(&target, &temp);
        return NothingWritten(target.fullPath, "no file can be made in its folder", error);
    }
    RecordSurvey(&file);
    if (!CloseHandle(file) && !SinkFailed())
        NoteSinkFailure("a write failed", GetLastError());
    if (SinkFailed() || !FinishOutputFile(&target, &temp, FALSE, FALSE)) {
        DropOutputFile(&target, &temp);
        return KeptFailure(target.fullPath);
    }
    char line[RESULT_SIZE];
    if (record.drivesWritten == 0)
        wsprintfA(line, "Result: written %s, no SMART drive recorded",
                  target.fullPath);
    else
        wsprintfA(line, "Result: written %s, %u drive%s recorded",
                  target.fullPath, record.drivesWritten, record.drivesWritten == 1 ? "" : "s");
    PrintLine(line);
    return EXIT_WRITTEN;
}

} // namespace

/* The command line is read whole (GetCommandLineA): the file's name is
 * taken as written, quotes and all, not as the C runtime splits it. */
int main(int, char **)
{
    PrintLine("TALVCAPT " PROGRAM_VERSION_TEXT
              ": records what the SMART drive report module reads from the drives");
    CaptureArgs args;
    ParseCaptureArgs(CommandLineTail(GetCommandLineA()), &args);
    if (args.kind != CAPTURE_ARGS_FILE) {
        PrintUsage();
        return NothingWritten(NULL, args.kind == CAPTURE_ARGS_USAGE ? "the usage was asked for"
                                                                    : args.problem,
                              0);
    }
    const UINT previousErrorMode = SetErrorMode(kNoErrorBoxes);
    const int exitCode = Capture(args.file);
    SetErrorMode(previousErrorMode);
    return exitCode;
}
