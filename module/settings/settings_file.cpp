/* settings_file.cpp - the values of [SETTINGS] in the module's settings
 * file (see settings_file.h). */
#include "settings_file.h"

#include "platform/platform.h"
#include "turn_wait.h"

bool AttributesHidden(HMODULE module)
{
    return GetPrivateProfileIntA("SETTINGS", "iHideAttributes", 0,
                                 ModulePath(module, SETTINGS_INI_NAME)) != 0;
}

DWORD OutputTurnWaitMs(HMODULE module)
{
    char value[TURN_WAIT_TEXT_SIZE];
    GetPrivateProfileStringA("SETTINGS", "iOutputTurnWait", "", value, sizeof value,
                             ModulePath(module, SETTINGS_INI_NAME));
    return (DWORD)TurnWaitSeconds(value) * 1000;
}
