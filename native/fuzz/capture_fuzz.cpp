/* capture_fuzz.cpp - the capture program's outside inputs: its command-line
 * tail (the input before its first NUL), and the answers of a disk driver
 * (the bytes after it), played into the record as a run of the survey's
 * calls: opens of the devices the survey names (opened or failed with any
 * error), version and drive requests with any reply bytes, lengths and
 * results, closes, platform answers.
 *
 * Checked besides the sanitizers: a refused tail gives a reason and no
 * file, an accepted one a name of at most 259 characters without a
 * wildcard, quote or stream colon; every text the record writes is whole
 * lines ended in CR LF, free of other control characters, that the
 * simulated driver reads without a value it cannot use (a run the survey
 * would not make may give it sections it does not read), and it names the
 * family once; every console line is terminated and free of control
 * characters; and the drives it counts are never more than the commands
 * recorded could give. */
#include <string>

#include "capture_args.h"
#include "capture_record.h"
#include "drive_set_check.h"
#include "fuzz_support.h"

namespace {

struct Captured {
    std::string file;
    size_t consoleLines = 0;
};

void KeepText(void *context, const char *text, size_t length)
{
    static_cast<Captured *>(context)->file.append(text, length);
}

void KeepLine(void *context, const char *line)
{
    FUZZ_CHECK(IsTerminatedWithin(line, 256));
    for (const char *p = line; *p; ++p)
        FUZZ_CHECK((unsigned char)*p >= 0x20);
    ++static_cast<Captured *>(context)->consoleLines;
}

/* A bad value of the captured text: only the sections of a run that the
 * survey would not make (a device opened twice, a drive number skipped, a
 * device of the other family) may be named, never a value. */
void CheckBad(void *, const SimBadValue *bad)
{
    const std::string reason = bad->reason;
    FUZZ_CHECK(StartsWith(reason, "repeated section: ") || StartsWith(reason, "not surveyed: ") ||
               StartsWith(reason, "section not read on the "));
}

void CheckArgs(const std::string &tail)
{
    const std::unique_ptr<char[]> text = TerminatedCopy(tail);
    CaptureArgs args;
    ParseCaptureArgs(text.get(), &args);
    if (args.kind == CAPTURE_ARGS_BAD) {
        FUZZ_CHECK(args.problem != NULL && args.problem[0] != '\0' && args.file[0] == '\0');
        return;
    }
    if (args.kind == CAPTURE_ARGS_USAGE)
        return;
    FUZZ_CHECK(args.kind == CAPTURE_ARGS_FILE);
    FUZZ_CHECK(IsTerminatedWithin(args.file, CAPTURE_FILE_SIZE) && args.file[0] != '\0');
    for (const char *p = args.file; *p; ++p) {
        FUZZ_CHECK(*p != '*' && *p != '?' && *p != '"');
        FUZZ_CHECK(*p != ':' || p == args.file + 1);
    }
}

/* Takes the next byte of the script (0 once it is used up). */
class Script {
public:
    explicit Script(const std::string &bytes) : bytes_(bytes) {}
    bool more() const { return at_ < bytes_.size(); }
    uint8_t Byte() { return at_ < bytes_.size() ? (uint8_t)bytes_[at_++] : 0; }
    std::string Take(size_t count)
    {
        const size_t n = count < bytes_.size() - at_ ? count : bytes_.size() - at_;
        std::string part = bytes_.substr(at_, n);
        at_ += n;
        return part;
    }

private:
    std::string bytes_;
    size_t at_ = 0;
};

void CheckRecord(const std::string &bytes)
{
    Script script(bytes);
    Captured captured;
    const CaptureSinks sinks = {&captured, KeepText, KeepLine};
    std::unique_ptr<CaptureRecord> record(new CaptureRecord);
    CaptureBegin(record.get(), &sinks, "0.0.0.0");
    static const uint32_t kCodes[] = {SMART_GET_VERSION, SMART_RCV_DRIVE_DATA,
                                      SMART_SEND_DRIVE_COMMAND, 0x0007C08C};
    static const uint32_t kErrors[] = {2, 5, 32, 87, 1117};
    unsigned requests = 0;
    while (script.more()) {
        const uint8_t op = script.Byte();
        const uintptr_t handle = 0x100 + (script.Byte() & 3);
        switch (op % 5) {
        case 0:
            CapturePlatform(record.get(), script.Byte() & 3);
            break;
        case 1: {
            const uint8_t which = script.Byte();
            const std::string name = which & 0x80 ? "\\\\.\\smartvsd"
                                                  : "\\\\.\\PhysicalDrive" + std::to_string(which & 0x3F);
            const bool opens = script.Byte() & 1;
            CaptureOpen(record.get(), TerminatedCopy(name).get(), opens ? handle : 0,
                        kErrors[script.Byte() % 5]);
            break;
        }
        case 2: {
            const uint32_t code = kCodes[script.Byte() % 4];
            const std::string in = script.Take(script.Byte() % 40);
            const std::string out = script.Take(script.Byte() * 3);
            std::unique_ptr<uint8_t[]> inBlock(new uint8_t[in.size() + 1]);
            std::unique_ptr<uint8_t[]> outBlock(new uint8_t[out.size() + 1]);
            memcpy(inBlock.get(), in.data(), in.size());
            memcpy(outBlock.get(), out.data(), out.size());
            const uint8_t flags = script.Byte();
            CaptureRequest(record.get(), handle, code, flags & 2 ? NULL : inBlock.get(),
                           (uint32_t)in.size(), flags & 4 ? NULL : outBlock.get(),
                           (uint32_t)out.size(), flags & 1);
            ++requests;
            break;
        }
        default:
            CaptureClose(record.get(), handle);
            break;
        }
    }
    CaptureEnd(record.get());

    const std::string &text = captured.file;
    FUZZ_CHECK(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (c == '\r')
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == '\n');
        else if (c == '\n')
            FUZZ_CHECK(i > 0 && text[i - 1] == '\r');
        else
            FUZZ_CHECK(c >= 0x20 && c < 0x7F);
    }
    CheckDriveSet(text.data(), text.size(), CheckBad, NULL);
    FUZZ_CHECK(text.find("[Machine]\r\nFamily=") != std::string::npos);
    FUZZ_CHECK(text.find("[Machine]") == text.rfind("[Machine]"));
    FUZZ_CHECK(record->drivesWritten <= requests);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<FuzzPart> parts = SplitAtNul(data, size, 2);
    CheckArgs(parts[0].bytes);
    if (parts[1].present) {
        const size_t tail = parts[0].bytes.size() + 1;
        CheckRecord(std::string(reinterpret_cast<const char *>(data) + tail, size - tail));
    }
    return 0;
}
