/* key_names.cpp - a result key's name from its format (see key_names.h). */
#include "key_names.h"

#include "report_format.h"

void FormatKeyName(char *key, size_t size, const char *keyFormat, int drive, int attributeId)
{
    const int values[2] = {drive, attributeId};
    FormatReportLine(key, size, keyFormat, values, 2);
}
