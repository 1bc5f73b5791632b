/* host_settings.cpp - the host suite's settings in win.ini, section
 * "BRMRWIN": the language the module reads at start and the SmallFont
 * setting its window writes back. The test process writes the same win.ini
 * of the Wine prefix that the module reads. */
#include "test_host.h"

namespace testhost {

namespace {

const char kSection[] = "BRMRWIN";

void Restore(const char *key, bool present, const std::string &value)
{
    WriteHostSetting(key, present ? value.c_str() : nullptr);
}

} // namespace

void WriteHostSetting(const char *key, const char *value)
{
    WriteProfileStringA(kSection, key, value);
}

bool ReadHostSetting(const char *key, std::string *value)
{
    const char absent[] = "\x01" "absent" "\x01";
    char text[1024];
    GetProfileStringA(kSection, key, absent, text, sizeof text);
    if (lstrcmpA(text, absent) == 0)
        return false;
    *value = text;
    return true;
}

void SetLanguage(int index)
{
    WriteHostSetting("CurrentLanguage", std::to_string(index).c_str());
}

void RemoveLanguage()
{
    WriteHostSetting("CurrentLanguage", nullptr);
}

void RemoveWindowSettings()
{
    RemoveLanguage();
    WriteHostSetting("SmallFont", nullptr);
}

SavedHostSettings::SavedHostSettings()
{
    language_.present = ReadHostSetting("CurrentLanguage", &language_.value);
    smallFont_.present = ReadHostSetting("SmallFont", &smallFont_.value);
}

SavedHostSettings::~SavedHostSettings()
{
    Restore("CurrentLanguage", language_.present, language_.value);
    Restore("SmallFont", smallFont_.present, smallFont_.value);
}

} // namespace testhost
