/* survey_drives.h - the drive survey: opens the SMART devices, enumerates
 * the drives and runs the three per-drive steps for each. */
#ifndef TALVIDRA_SURVEY_DRIVES_H
#define TALVIDRA_SURVEY_DRIVES_H

void SurveyDrives(void);

#endif
