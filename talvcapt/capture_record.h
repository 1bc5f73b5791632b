/* capture_record.h - what the module's survey asked the disk driver and
 * what the driver answered, gathered call by call as the capture's driver
 * seam passes each call on, and written out as a drive-set file of the
 * simulated SMART driver one device at a time (capture_writer.h): when the
 * survey closes the device, or at once when it does not open. Plain logic,
 * no Windows calls.
 *
 * Only what the survey sends is recorded: the opens of the devices the
 * simulated driver knows (\\.\PhysicalDrive<n>, \\.\smartvsd), and on the
 * open device SMART_GET_VERSION and the three SMART commands. Of each
 * command the first of its kind per drive counts; of SMART READ DATA the
 * first and the next (the survey reads the data sector twice: for the
 * capabilities, then for the attributes). Each answer is kept as the
 * survey receives it: the call's result, the driver's error byte and the
 * reply's sector or registers, also when the driver reported an error. */
#ifndef TALVCAPT_CAPTURE_RECORD_H
#define TALVCAPT_CAPTURE_RECORD_H

#include <stddef.h>
#include <stdint.h>

#include "device_names.h"
#include "survey/smart_blocks.h"

/* Where the record goes: the file's text, and one console line per
 * device and drive (terminated, without line end). */
struct CaptureSinks {
    void *context;
    void (*fileText)(void *context, const char *text, size_t length);
    void (*consoleLine)(void *context, const char *line);
};

/* A sector command's answer. */
struct CaptureSector {
    uint8_t sent;        /* the survey sent it */
    uint8_t ok;          /* the call returned TRUE */
    uint8_t driverError; /* the reply's bDriverError was not 0 */
    uint8_t sector[SMART_SECTOR_SIZE]; /* the reply's data (zero when not returned) */
};

/* SMART RETURN STATUS's answer. */
struct CaptureStatus {
    uint8_t sent;
    uint8_t ok;
    uint8_t driverError;
    uint8_t cylLow; /* the registers the drive left */
    uint8_t cylHigh;
};

struct CaptureDrive {
    CaptureSector data;      /* the first SMART READ DATA */
    CaptureSector dataAgain; /* the second */
    CaptureStatus status;
    CaptureSector thresholds;
};

/* One device as the survey met it. */
struct CaptureDevice {
    SimDeviceId id;
    uintptr_t handle;   /* 0: the open failed */
    uint32_t openError; /* the last error of a failed open */
    uint8_t versionSent;
    uint8_t versionOk;
    GETVERSIONINPARAMS version;
    CaptureDrive drives[SIM_IDE_POSITIONS]; /* NT: the one drive at 0; 9x: by IDE position */
};

struct CaptureRecord {
    CaptureSinks sinks;
    uint8_t platformKnown;
    uint8_t nt;             /* the platform the survey was told (first answer) */
    uint8_t machineWritten; /* [Machine] is in the file */
    uint8_t pending;        /* device holds a device not yet written */
    CaptureDevice device;
    unsigned drivesWritten; /* drives with at least one command, in the file */
};

/* Starts an empty record; the file begins with a comment naming the
 * program and its version. */
void CaptureBegin(CaptureRecord *record, const CaptureSinks *sinks, const char *programVersion);
/* The platform id the survey's version call was answered with. */
void CapturePlatform(CaptureRecord *record, uint32_t platformId);
/* An open of name: handle 0 when it failed, with the last error. */
void CaptureOpen(CaptureRecord *record, const char *name, uintptr_t handle, uint32_t error);
/* A request on handle and its answer: ok is the call's result, out the
 * output buffer as the call left it. A null in or out counts as length 0. */
void CaptureRequest(CaptureRecord *record, uintptr_t handle, uint32_t controlCode,
                    const uint8_t *in, uint32_t inLength, const uint8_t *out,
                    uint32_t outLength, int ok);
void CaptureClose(CaptureRecord *record, uintptr_t handle);
/* Writes what is still held ([Machine] at the least). */
void CaptureEnd(CaptureRecord *record);

#endif
