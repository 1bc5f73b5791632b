/* capture_writer.h - a captured device written as drive-set text of the
 * simulated SMART driver (docs/simulated-driver.md), so that the driver
 * gives the module the same answers again, and the console's lines on it.
 * Plain logic, no Windows calls. Lines end in CR LF.
 *
 * A device that opened gets its section ([PhysicalDrive<n>], or [smartvsd]
 * and one [Position<p>] per drive the survey asked), holding every value
 * the survey was given: the version reply (Version, Revision, IDEDeviceMap,
 * Capabilities), or GetVersion=0 when the version call failed; per drive
 * the answer of each command sent (ReadData, ReturnStatus, ReadThresholds:
 * ok, fail, error for a driver error with an empty reply, errordata for one
 * whose reply holds data) and the data it returned (DataSector, Status,
 * ThresholdSector); and, where the second SMART READ DATA was answered
 * differently from the first, ReadDataAgain and DataSectorAgain. A command
 * never sent leaves its keys out. A device that does not open is a
 * comment, and Open=0 in its section unless the device does not exist
 * (ERROR_FILE_NOT_FOUND): the survey stops at either. */
#ifndef TALVCAPT_CAPTURE_WRITER_H
#define TALVCAPT_CAPTURE_WRITER_H

#include "capture_record.h"

/* The comment the file starts with. */
void WriteCaptureHeader(const CaptureSinks *sinks, const char *programVersion);
/* [Machine] and its Family. */
void WriteMachineSection(const CaptureSinks *sinks, int nt);
/* The device's sections and console lines; returns how many drives were
 * written (a drive counts when the survey sent it a command). */
unsigned WriteDeviceSections(const CaptureSinks *sinks, const CaptureDevice *device);

#endif
