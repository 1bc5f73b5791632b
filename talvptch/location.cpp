/* location.cpp - the first registry text that gives an installation
 * directory. */
#include "location.h"

#include <string.h>

#include "dir_rules.h"

namespace {

/* value is one field of the record: SYSDIR_TEXT_SIZE bytes, which count
 * only when they hold a terminator. */
bool Take(Location *location, LocationSource source, const char *value)
{
    if (!value[0] || !memchr(value, '\0', SYSDIR_TEXT_SIZE))
        return false;
    const int refused = source == LOCATION_MAIN_EXE
                            ? FolderOfPath(location->directory, sizeof location->directory, value)
                            : UninstallDirectory(location->directory, sizeof location->directory, value);
    if (refused)
        return false;
    location->source = source;
    location->value = value;
    return true;
}

} // namespace

Location ChooseLocation(const SysDirRecord *dirs)
{
    Location location = {LOCATION_NONE, "", ""};
    if (!Take(&location, LOCATION_MAIN_EXE, dirs->instdir) &&
        !Take(&location, LOCATION_UNINSTALL, dirs->progfiles))
        Take(&location, LOCATION_UNINSTALL, dirs->brindreg);
    return location;
}
