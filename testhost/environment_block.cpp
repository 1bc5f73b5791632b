/* environment_block.cpp - merging the test's settings into its environment. */
#include "environment_block.h"

namespace testhost {

namespace {

char FoldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

/* The entry's name, up to its '='. Entries such as "=C:=C:\x" (the drive
 * current folders) have a name that starts with '='. */
std::string NameOf(const std::string &entry)
{
    size_t equals = entry.find('=', 1);
    return entry.substr(0, equals);
}

bool SameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    }
    return true;
}

bool IsDropped(const std::string &name, const std::vector<EnvSetting> &settings)
{
    if (SameName(name.substr(0, 9), "TALVIDRA_"))
        return true;
    for (const EnvSetting &setting : settings) {
        if (SameName(name, setting.name))
            return true;
    }
    return false;
}

} // namespace

std::string BuildEnvironmentBlock(const char *current, const std::vector<EnvSetting> &settings)
{
    std::string block;
    for (const char *entry = current; entry && *entry; entry += std::string(entry).size() + 1) {
        std::string text(entry);
        if (!IsDropped(NameOf(text), settings)) {
            block += text;
            block += '\0';
        }
    }
    for (const EnvSetting &setting : settings) {
        block += setting.name + "=" + setting.value;
        block += '\0';
    }
    block += '\0';
    return block;
}

} // namespace testhost
