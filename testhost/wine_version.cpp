/* wine_version.cpp - the Windows version Wine reports to one program file
 * name, set for a test and put back afterwards. */
#include "test_host.h"

namespace testhost {

WineVersionOf::WineVersionOf(const char *programName, const char *version)
    : keyName_(std::string("Software\\Wine\\AppDefaults\\") + programName)
{
    DWORD disposition = 0;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, keyName_.c_str(), 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, &disposition) !=
        ERROR_SUCCESS) {
        key_ = nullptr;
        return;
    }
    createdKey_ = disposition == REG_CREATED_NEW_KEY;
    char old[64];
    DWORD size = sizeof old;
    DWORD type = 0;
    if (RegQueryValueExA(key_, "Version", nullptr, &type, (BYTE *)old, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size > 0) {
        hadValue_ = true;
        old_.assign(old, size - 1);
    }
    set_ = RegSetValueExA(key_, "Version", 0, REG_SZ, (const BYTE *)version,
                          (DWORD)lstrlenA(version) + 1) == ERROR_SUCCESS;
}

WineVersionOf::~WineVersionOf()
{
    if (!key_)
        return;
    if (hadValue_)
        RegSetValueExA(key_, "Version", 0, REG_SZ, (const BYTE *)old_.c_str(),
                       (DWORD)old_.size() + 1);
    else
        RegDeleteValueA(key_, "Version");
    RegCloseKey(key_);
    if (createdKey_)
        RegDeleteKeyA(HKEY_CURRENT_USER, keyName_.c_str());
}

} // namespace testhost
