/* capture_seam.h - the capture program's driver seam: the module's survey
 * calls it as it calls the disk driver (driver/driver_seam.h); each call
 * goes on unchanged to the driver linked behind it (passed_driver.h), and
 * the call with its answer into the record that is named here. The survey
 * gets every answer and last error as the driver gave them. */
#ifndef TALVCAPT_CAPTURE_SEAM_H
#define TALVCAPT_CAPTURE_SEAM_H

#include "capture_record.h"

/* From now on the calls go into record as well; null: into no record. */
void RecordDriverCalls(CaptureRecord *record);

#endif
