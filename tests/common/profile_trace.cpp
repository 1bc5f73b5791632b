/* profile_trace.cpp - the profile reads of a Wine trace. */
#include "profile_trace.h"

#include <tuple>

#include "markdown_reader.h"

namespace {

const char kReadMarker[] = ":trace:profile:GetPrivateProfileStringW ";

/* One field of a trace line's argument list, from at up to the comma that
 * ends it: a string as Wine's debugstr_w writes it (L"..." with backslash
 * escapes, a non-ASCII character as \ and four hex digits, which gives '?'
 * here) or any other text. string tells which it was. */
std::string TraceField(const std::string &line, size_t *at, bool *string)
{
    std::string field;
    size_t i = *at;
    *string = line.compare(i, 2, "L\"") == 0;
    if (*string) {
        for (i += 2; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\' || i + 1 >= line.size()) {
                field += line[i];
                continue;
            }
            const char escaped = line[++i];
            if (escaped == 'n') field += '\n';
            else if (escaped == 'r') field += '\r';
            else if (escaped == 't') field += '\t';
            else if (escaped == '\\' || escaped == '"') field += escaped;
            else {
                field += '?';
                i += 3;
            }
        }
        ++i;
    } else {
        for (; i < line.size() && line[i] != ','; ++i)
            field += line[i];
    }
    if (i < line.size() && line[i] == ',')
        ++i;
    *at = i;
    return field;
}

bool ParseRead(const std::string &line, ProfileRead *read)
{
    const size_t marker = line.find(kReadMarker);
    if (marker == std::string::npos)
        return false;
    size_t at = marker + sizeof kReadMarker - 1;
    std::vector<std::string> fields;
    std::vector<bool> strings;
    while (at < line.size()) {
        bool string = false;
        fields.push_back(TraceField(line, &at, &string));
        strings.push_back(string);
    }
    /* section, key, default, buffer, size, file */
    if (fields.size() != 6 || !strings[0] || !strings[1] || !strings[5])
        return false;
    const size_t slash = fields[5].find_last_of("\\/");
    read->file = slash == std::string::npos ? fields[5] : fields[5].substr(slash + 1);
    read->section = fields[0];
    read->key = fields[1];
    return true;
}

} // namespace

bool ProfileRead::operator<(const ProfileRead &other) const
{
    return std::tie(file, section, key) < std::tie(other.file, other.section, other.key);
}

std::vector<ProfileRead> ProfileReads(const std::string &trace)
{
    std::vector<ProfileRead> reads;
    for (const std::string &line : TextLines(trace)) {
        ProfileRead read;
        if (ParseRead(line, &read))
            reads.push_back(read);
    }
    return reads;
}
