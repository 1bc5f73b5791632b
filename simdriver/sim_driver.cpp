/* sim_driver.cpp - the driver seam of the simulated build: the disk
 * driver's SMART interface and the platform family played from a drive-set
 * file, so the module can be run and tested on a machine without SMART
 * drives. This file only does what needs the system: it finds and reads the
 * drive-set file (afresh on every call, so a test may change it between two
 * calls), keeps the fake handles, appends the request log and sets the last
 * error; sim_calls.cpp decides every answer.
 *
 * The drive-set file is the one named by TALVIDRA_DRIVES, else DRIVES.INI in
 * the folder of the running program. A missing or unreadable file is an
 * empty drive set: family NT, no device. The file is read whole into pages
 * of its own for the call, up to DRIVE_SET_LIMIT bytes; a longer file is
 * cut after its last whole line within the limit (the cut is named in the
 * log as a bad line). When TALVIDRA_DRIVES_LOG names a file, every open, request
 * and close appends one line to it (request_log.h); the log is opened and
 * closed for each line, and a log that cannot be written is skipped.
 * DriverGetVersionEx is not logged. The first time in a process that the
 * driver reads a drive-set file while a log is named, the log also gets one
 * bad line for each value of the file that the driver cannot use
 * (drive_set_check.h). A file is known by its path as the driver names it,
 * compared ignoring case: the driver reads the file afresh on every call,
 * but names its bad values once, even when the file has changed since. It
 * remembers the last CHECKED_FILES_MAX paths; a path it has forgotten is
 * checked again. */
#include "driver/driver_seam.h"

#include "drive_set_check.h"
#include "handle_table.h"
#include "ini_text.h"
#include "request_log.h"
#include "sim_calls.h"
#include "sim_errors.h"
#include "drive_set.h"
#include "platform/path_rules.h"

static_assert(SIM_ERROR_SUCCESS == ERROR_SUCCESS, "error code");
static_assert(SIM_ERROR_INVALID_FUNCTION == ERROR_INVALID_FUNCTION, "error code");
static_assert(SIM_ERROR_FILE_NOT_FOUND == ERROR_FILE_NOT_FOUND, "error code");
static_assert(SIM_ERROR_TOO_MANY_OPEN_FILES == ERROR_TOO_MANY_OPEN_FILES, "error code");
static_assert(SIM_ERROR_ACCESS_DENIED == ERROR_ACCESS_DENIED, "error code");
static_assert(SIM_ERROR_INVALID_HANDLE == ERROR_INVALID_HANDLE, "error code");
static_assert(SIM_ERROR_NOT_READY == ERROR_NOT_READY, "error code");
static_assert(SIM_ERROR_INVALID_PARAMETER == ERROR_INVALID_PARAMETER, "error code");
static_assert(SIM_ERROR_INSUFFICIENT_BUFFER == ERROR_INSUFFICIENT_BUFFER, "error code");
static_assert(SIM_ERROR_IO_DEVICE == ERROR_IO_DEVICE, "error code");

namespace {

/* Far more than any machine needs (a hundred drives with whole sectors
 * take about 250 KB; this holds some 1,600), and small enough that a call
 * stays quick: every call reads the file afresh and looks each key up by
 * walking its section, so a section as long as the limit costs a drive
 * command about a tenth of a second. */
enum { DRIVE_SET_LIMIT = 4 * 1024 * 1024 };

/* The drive-set file's path; 0 when no file can be named (a variable or a
 * program path too long for MAX_PATH). */
int DriveSetPath(char path[MAX_PATH])
{
    const DWORD length = GetEnvironmentVariableA("TALVIDRA_DRIVES", path, MAX_PATH);
    if (length >= MAX_PATH)
        return 0;
    if (length > 0)
        return 1;
    char program[MAX_PATH];
    const DWORD programLength = GetModuleFileNameA(NULL, program, MAX_PATH);
    if (programLength == 0 || programLength >= MAX_PATH)
        return 0;
    program[programLength] = '\0';
    return !JoinFolderAndFile(path, MAX_PATH, program, FolderPrefixLength(program), "DRIVES.INI");
}

/* The paths of the drive-set files whose bad values are logged, the
 * oldest overwritten first. */
enum { CHECKED_FILES_MAX = 64 };
char checkedFiles[CHECKED_FILES_MAX][MAX_PATH];
int nextCheckedFile;

/* The request log's path; 0 when no log is named. */
int LogPath(char path[MAX_PATH])
{
    const DWORD length = GetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", path, MAX_PATH);
    return length > 0 && length < MAX_PATH;
}

void AppendLog(const char *line, size_t length)
{
    char path[MAX_PATH];
    if (!LogPath(path))
        return;
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line, (DWORD)length, &written, NULL);
    CloseHandle(file);
}

void LogBadValue(void *, const SimBadValue *bad)
{
    char line[SIM_LOG_LINE_SIZE];
    AppendLog(line, FormatBadLine(line, bad));
}

/* 1 the first time the path is asked about (then it is remembered). */
int FirstReadOf(const char *path)
{
    for (int i = 0; i < CHECKED_FILES_MAX; ++i) {
        if (lstrcmpiA(checkedFiles[i], path) == 0)
            return 0;
    }
    lstrcpynA(checkedFiles[nextCheckedFile], path, MAX_PATH);
    nextCheckedFile = (nextCheckedFile + 1) % CHECKED_FILES_MAX;
    return 1;
}

/* The drive-set file's text for one call: read whole into pages of its
 * own, given back when the call ends. Names the file's bad values in the
 * log when it is read for the first time while a log is named. A file that
 * cannot be opened, sized or read, or whose pages cannot be had, is an
 * empty text. */
class DriveSetText {
public:
    DriveSetText() : pages_(NULL), length_(0)
    {
        char path[MAX_PATH];
        if (!DriveSetPath(path))
            return;
        HANDLE file = CreateFileA(path, GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE)
            return;
        const int cut = Read(file);
        CloseHandle(file);
        const size_t read = length_;
        if (cut)
            length_ = IniWholeLinesLength(pages_, read);
        char log[MAX_PATH];
        if (LogPath(log) && FirstReadOf(path)) {
            CheckDriveSet(text(), length_, LogBadValue, NULL);
            if (cut)
                NameDriveSetCut(pages_, read, LogBadValue, NULL);
        }
    }
    ~DriveSetText()
    {
        if (pages_)
            VirtualFree(pages_, 0, MEM_RELEASE);
    }
    const char *text() const { return pages_ ? pages_ : ""; }
    size_t length() const { return length_; }

private:
    DriveSetText(const DriveSetText &);
    DriveSetText &operator=(const DriveSetText &);

    /* Reads the file, at most DRIVE_SET_LIMIT bytes of it; 1 when the file
     * goes on beyond what was read. */
    int Read(HANDLE file)
    {
        DWORD high = 0;
        const DWORD low = GetFileSize(file, &high);
        if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
            return 0;
        const int cut = high != 0 || low > DRIVE_SET_LIMIT;
        const DWORD size = cut ? (DWORD)DRIVE_SET_LIMIT : low;
        if (size == 0)
            return 0;
        pages_ = (char *)VirtualAlloc(NULL, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!pages_)
            return 0;
        DWORD got = 0;
        while (length_ < size &&
               ReadFile(file, pages_ + length_, (DWORD)(size - length_), &got, NULL) && got > 0)
            length_ += got;
        return cut && length_ == size;
    }

    char *pages_;
    size_t length_;
};

} // namespace

HANDLE DriverCreateFile(LPCSTR name, DWORD access, DWORD share, DWORD disposition)
{
    SimDeviceId device;
    const DriveSetText set;
    DWORD error = SimOpenDevice(set.text(), set.length(), name, &device);
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (error == ERROR_SUCCESS) {
        const uintptr_t value = AddOpenHandle(&device, name);
        if (value)
            handle = (HANDLE)value;
        else
            error = ERROR_TOO_MANY_OPEN_FILES;
    }
    char line[SIM_LOG_LINE_SIZE];
    AppendLog(line, FormatOpenLine(line, name, access, share, disposition,
                                   handle != INVALID_HANDLE_VALUE));
    SetLastError(error);
    return handle;
}

BOOL DriverIoControl(HANDLE device, DWORD controlCode, LPVOID in, DWORD inLength, LPVOID out,
                     DWORD outLength, LPDWORD bytesReturned)
{
    SimOpenHandle *open = FindOpenHandle((uintptr_t)device);
    uint32_t returned = 0;
    DWORD error = ERROR_INVALID_HANDLE;
    if (open) {
        const DriveSetText set;
        error = SimIoControl(set.text(), set.length(), &open->device, &open->reads, controlCode,
                             (const uint8_t *)in, inLength, (uint8_t *)out, outLength, &returned);
    }
    if (bytesReturned)
        *bytesReturned = returned;
    char line[SIM_LOG_LINE_SIZE];
    AppendLog(line, FormatIoctlLine(line, open ? open->name : "?", controlCode,
                                    (const uint8_t *)in, inLength, outLength,
                                    error == ERROR_SUCCESS));
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

BOOL DriverCloseHandle(HANDLE device)
{
    const SimOpenHandle *open = FindOpenHandle((uintptr_t)device);
    char line[SIM_LOG_LINE_SIZE];
    AppendLog(line, FormatCloseLine(line, open ? open->name : "?"));
    const BOOL closed = RemoveOpenHandle((uintptr_t)device);
    SetLastError(closed ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
    return closed;
}

BOOL DriverGetVersionEx(OSVERSIONINFOA *info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    /* Like the system call: only the two structure sizes it knows. */
    if (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA) &&
        info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    const DWORD size = info->dwOSVersionInfoSize;
    const DriveSetText set;
    const int nt = LoadFamily(set.text(), set.length(), NULL) == SIM_FAMILY_NT;
    ZeroMemory(info, size);
    info->dwOSVersionInfoSize = size;
    if (nt) { /* Windows XP Service Pack 3 */
        info->dwMajorVersion = 5;
        info->dwMinorVersion = 1;
        info->dwBuildNumber = 2600;
        info->dwPlatformId = VER_PLATFORM_WIN32_NT;
        lstrcpynA(info->szCSDVersion, "Service Pack 3", sizeof info->szCSDVersion);
    } else { /* Windows 98 Second Edition: the high word repeats the version */
        info->dwMajorVersion = 4;
        info->dwMinorVersion = 10;
        info->dwBuildNumber = 0x040A08AE;
        info->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
        lstrcpynA(info->szCSDVersion, " A", sizeof info->szCSDVersion);
    }
    if (size == sizeof(OSVERSIONINFOEXA)) {
        OSVERSIONINFOEXA *extended = (OSVERSIONINFOEXA *)info;
        extended->wServicePackMajor = nt ? 3 : 0;
        extended->wProductType = nt ? VER_NT_WORKSTATION : 0;
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
