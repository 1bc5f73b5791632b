/* capture_writer.cpp - drive-set sections and console lines of a captured
 * device. */
#include "capture_writer.h"

#include <string.h>

#include "drive_values.h"
#include "sim_errors.h"
#include "text_builder.h"

namespace {

/* "DataSectorAgain=", a sector in hex, the line end and the terminator fit
 * a line; so does a console line: a device name the simulated driver knows
 * (at most 26 characters) and the answers of one drive. */
enum { LINE_SIZE = 1100 };

/* Device names start so; the rest is the name of the device's section. */
const char kDevicePrefix[] = "\\\\.\\";

/* One line of the file or the console, handed on by End (a file line with
 * its line end). */
class Line {
public:
    Line(const CaptureSinks *sinks, bool console) : sinks_(sinks), console_(console)
    {
        TextStart(&text_, line_, sizeof line_);
    }
    TextBuilder *text() { return &text_; }
    void End()
    {
        if (console_) {
            sinks_->consoleLine(sinks_->context, line_);
            return;
        }
        TextAppend(&text_, "\r\n");
        sinks_->fileText(sinks_->context, line_, text_.used);
    }

private:
    Line(const Line &);
    Line &operator=(const Line &);

    const CaptureSinks *sinks_;
    bool console_;
    char line_[LINE_SIZE];
    TextBuilder text_;
};

class FileLine : public Line {
public:
    explicit FileLine(const CaptureSinks *sinks) : Line(sinks, false) {}
};

class ConsoleLine : public Line {
public:
    explicit ConsoleLine(const CaptureSinks *sinks) : Line(sinks, true) {}
};

void WriteText(const CaptureSinks *sinks, const char *first, const char *second,
               const char *third)
{
    FileLine line(sinks);
    TextAppend(line.text(), first);
    TextAppend(line.text(), second);
    TextAppend(line.text(), third);
    line.End();
}

void WriteNumber(const CaptureSinks *sinks, const char *key, uint32_t value, int hexDigits)
{
    FileLine line(sinks);
    TextAppend(line.text(), key);
    TextAppend(line.text(), "=");
    if (hexDigits)
        TextAppendHex(line.text(), value, hexDigits);
    else
        TextAppendDecimal(line.text(), value);
    line.End();
}

void WriteSector(const CaptureSinks *sinks, const char *key, const uint8_t *sector)
{
    FileLine line(sinks);
    TextAppend(line.text(), key);
    TextAppend(line.text(), "=");
    TextAppendBytes(line.text(), sector, SMART_SECTOR_SIZE);
    line.End();
}

bool AllZero(const uint8_t *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

/* The mode that gives the survey this answer again: a driver error whose
 * reply holds nothing is mode error (an all-zero reply), one with data in
 * its reply mode errordata. */
SimMode SectorMode(const CaptureSector &answer)
{
    if (!answer.ok)
        return SIM_MODE_FAIL;
    if (!answer.driverError)
        return SIM_MODE_OK;
    return AllZero(answer.sector, SMART_SECTOR_SIZE) ? SIM_MODE_ERROR : SIM_MODE_ERROR_DATA;
}

SimMode StatusMode(const CaptureStatus &answer)
{
    if (!answer.ok)
        return SIM_MODE_FAIL;
    if (!answer.driverError)
        return SIM_MODE_OK;
    return answer.cylLow == 0 && answer.cylHigh == 0 ? SIM_MODE_ERROR : SIM_MODE_ERROR_DATA;
}

/* The modes whose replies carry the drive's data. */
bool CarriesData(SimMode mode)
{
    return mode == SIM_MODE_OK || mode == SIM_MODE_ERROR_DATA;
}

/* The data sector that DataSector holds: the first read's, or, when that
 * reply carried none, the second's; null when neither did. */
const uint8_t *DataSectorOf(const CaptureDrive &drive)
{
    if (drive.data.sent && CarriesData(SectorMode(drive.data)))
        return drive.data.sector;
    if (drive.dataAgain.sent && CarriesData(SectorMode(drive.dataAgain)))
        return drive.dataAgain.sector;
    return NULL;
}

/* The drive keys, in the order the survey sends the commands. */
void WriteDriveKeys(const CaptureSinks *sinks, const CaptureDrive &drive)
{
    const SimMode first = drive.data.sent ? SectorMode(drive.data) : SIM_MODE_OK;
    const uint8_t *dataSector = DataSectorOf(drive);
    if (drive.data.sent)
        WriteText(sinks, "ReadData=", SimModeWord(first), "");
    if (dataSector)
        WriteSector(sinks, "DataSector", dataSector);
    if (drive.status.sent) {
        const SimMode mode = StatusMode(drive.status);
        WriteText(sinks, "ReturnStatus=", SimModeWord(mode), "");
        if (CarriesData(mode)) {
            FileLine line(sinks);
            TextAppend(line.text(), "Status=");
            TextAppendHex(line.text(), drive.status.cylLow, 2);
            TextAppend(line.text(), " ");
            TextAppendHex(line.text(), drive.status.cylHigh, 2);
            line.End();
        }
    }
    if (drive.thresholds.sent) {
        const SimMode mode = SectorMode(drive.thresholds);
        WriteText(sinks, "ReadThresholds=", SimModeWord(mode), "");
        if (CarriesData(mode))
            WriteSector(sinks, "ThresholdSector", drive.thresholds.sector);
    }
    if (drive.dataAgain.sent) {
        const SimMode again = SectorMode(drive.dataAgain);
        if (again != first)
            WriteText(sinks, "ReadDataAgain=", SimModeWord(again), "");
        if (CarriesData(again) && dataSector &&
            memcmp(drive.dataAgain.sector, dataSector, SMART_SECTOR_SIZE) != 0)
            WriteSector(sinks, "DataSectorAgain", drive.dataAgain.sector);
    }
}

bool DriveAsked(const CaptureDrive &drive)
{
    return drive.data.sent || drive.dataAgain.sent || drive.status.sent || drive.thresholds.sent;
}

void AppendAnswer(TextBuilder *text, bool *first, const char *command, SimMode mode)
{
    TextAppend(text, *first ? "" : ", ");
    *first = false;
    TextAppend(text, command);
    TextAppend(text, " ");
    TextAppend(text, SimModeWord(mode));
}

/* "  READ DATA ok, RETURN STATUS ok 0x4F 0xC2, READ THRESHOLDS ok, READ DATA
 * again ok": the answers as recorded. */
void AppendAnswers(TextBuilder *text, const CaptureDrive &drive)
{
    bool first = true;
    if (drive.data.sent)
        AppendAnswer(text, &first, "READ DATA", SectorMode(drive.data));
    if (drive.status.sent) {
        const SimMode mode = StatusMode(drive.status);
        AppendAnswer(text, &first, "RETURN STATUS", mode);
        if (CarriesData(mode)) {
            TextAppend(text, " ");
            TextAppendHex(text, drive.status.cylLow, 2);
            TextAppend(text, " ");
            TextAppendHex(text, drive.status.cylHigh, 2);
        }
    }
    if (drive.thresholds.sent)
        AppendAnswer(text, &first, "READ THRESHOLDS", SectorMode(drive.thresholds));
    if (drive.dataAgain.sent)
        AppendAnswer(text, &first, "READ DATA again", SectorMode(drive.dataAgain));
}

void AppendVersion(TextBuilder *text, const GETVERSIONINPARAMS &version)
{
    TextAppend(text, "SMART version ");
    TextAppendDecimal(text, version.bVersion);
    TextAppend(text, ".");
    TextAppendDecimal(text, version.bRevision);
    TextAppend(text, ", device map ");
    TextAppendHex(text, version.bIDEDeviceMap, 2);
    TextAppend(text, ", capabilities ");
    TextAppendHex(text, version.fCapabilities, 8);
}

void WriteVersionKeys(const CaptureSinks *sinks, const GETVERSIONINPARAMS &version)
{
    WriteNumber(sinks, "Version", version.bVersion, 0);
    WriteNumber(sinks, "Revision", version.bRevision, 0);
    WriteNumber(sinks, "IDEDeviceMap", version.bIDEDeviceMap, 2);
    WriteNumber(sinks, "Capabilities", version.fCapabilities, 8);
}

/* A device that did not open: a comment, and Open=0 unless there is no
 * such device. */
void WriteClosedDevice(const CaptureSinks *sinks, const CaptureDevice &device,
                       const char *section)
{
    const bool missing = device.openError == SIM_ERROR_FILE_NOT_FOUND;
    FileLine comment(sinks);
    TextAppend(comment.text(), "; ");
    TextAppend(comment.text(), kDevicePrefix);
    TextAppend(comment.text(), section);
    TextAppend(comment.text(), " does not open (error ");
    TextAppendDecimal(comment.text(), device.openError);
    TextAppend(comment.text(), ")");
    comment.End();
    if (!missing) {
        WriteText(sinks, "[", section, "]");
        WriteText(sinks, "Open=0", "", "");
    }

    ConsoleLine line(sinks);
    TextAppend(line.text(), kDevicePrefix);
    TextAppend(line.text(), section);
    TextAppend(line.text(), missing ? ": no such device (error " : ": does not open (error ");
    TextAppendDecimal(line.text(), device.openError);
    TextAppend(line.text(), missing ? "), the survey ends here" : "), recorded as Open=0");
    line.End();
    if (device.openError == SIM_ERROR_ACCESS_DENIED) {
        ConsoleLine hint(sinks);
        TextAppend(hint.text(), "  On Windows NT and later only an administrator may open the "
                                "drives: run TALVCAPT as administrator.");
        hint.End();
    }
}

} // namespace

void WriteCaptureHeader(const CaptureSinks *sinks, const char *programVersion)
{
    WriteText(sinks, "; Captured by TALVCAPT ", programVersion,
              ": what the SMART drive report module read from this machine's drives,");
    WriteText(sinks, "; a drive set of its simulated SMART driver.", "", "");
}

void WriteMachineSection(const CaptureSinks *sinks, int nt)
{
    WriteText(sinks, "[Machine]", "", "");
    WriteText(sinks, "Family=", nt ? "NT" : "9x", "");
}

unsigned WriteDeviceSections(const CaptureSinks *sinks, const CaptureDevice *device)
{
    char section[SIM_SECTION_NAME_SIZE];
    DeviceSectionName(&device->id, section);
    if (!device->handle) {
        WriteClosedDevice(sinks, *device, section);
        return 0;
    }
    WriteText(sinks, "[", section, "]");
    const bool nt = device->id.kind == SIM_DEVICE_PHYSICAL_DRIVE;
    if (device->versionSent && !device->versionOk) {
        WriteText(sinks, "GetVersion=0", "", "");
        ConsoleLine line(sinks);
        TextAppend(line.text(), kDevicePrefix);
        TextAppend(line.text(), section);
        TextAppend(line.text(), ": SMART_GET_VERSION fails, recorded as GetVersion=0");
        line.End();
        return 0;
    }
    if (device->versionSent)
        WriteVersionKeys(sinks, device->version);
    if (!nt) {
        ConsoleLine line(sinks);
        TextAppend(line.text(), kDevicePrefix);
        TextAppend(line.text(), section);
        TextAppend(line.text(), ": ");
        AppendVersion(line.text(), device->version);
        line.End();
    }

    unsigned drives = 0;
    for (unsigned slot = 0; slot < (nt ? 1u : (unsigned)SIM_IDE_POSITIONS); ++slot) {
        const CaptureDrive &drive = device->drives[slot];
        if (!nt) {
            if (!DriveAsked(drive))
                continue;
            char position[SIM_SECTION_NAME_SIZE];
            PositionSectionName(slot, position);
            WriteText(sinks, "[", position, "]");
        }
        WriteDriveKeys(sinks, drive);

        const unsigned number = nt ? device->id.number : slot;
        ConsoleLine heading(sinks);
        TextAppend(heading.text(), "Drive ");
        TextAppendDecimal(heading.text(), number);
        TextAppend(heading.text(), nt ? " (" : " (IDE position ");
        if (nt) {
            TextAppend(heading.text(), kDevicePrefix);
            TextAppend(heading.text(), section);
            TextAppend(heading.text(), "): ");
            AppendVersion(heading.text(), device->version);
        } else {
            TextAppendDecimal(heading.text(), slot);
            TextAppend(heading.text(), ")");
        }
        heading.End();
        ConsoleLine answers(sinks);
        TextAppend(answers.text(), "  ");
        if (DriveAsked(drive))
            AppendAnswers(answers.text(), drive);
        else
            TextAppend(answers.text(), "no SMART command sent");
        answers.End();
        if (DriveAsked(drive))
            ++drives;
    }
    return drives;
}
