/* survey_drives.h - the drive survey: opens the SMART devices, enumerates
 * the drives and runs the three per-drive steps for each. */
#ifndef TALVIDRA_SURVEY_DRIVES_H
#define TALVIDRA_SURVEY_DRIVES_H

/* The settings file in the module's folder; iHideAttributes in [SETTINGS]
 * leaves out the attribute step. */
#define SETTINGS_INI_NAME "TALVIDRA.INI"

void SurveyDrives(void);

#endif
