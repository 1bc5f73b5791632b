/* reference_terms.cpp - code spans and table words of the reference, profile
 * reads of a Wine trace, constant strings of a program, key formats. */
#include "reference_terms.h"

#include <tuple>

namespace {

const char kReadMarker[] = ":trace:profile:GetPrivateProfileStringW ";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

/* A separator row of a table: only '|', '-', ':' and blanks. */
bool IsSeparatorRow(const std::string &row)
{
    return row.find_first_not_of("|-: \t") == std::string::npos;
}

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

std::string KeyFormat(const std::string &key)
{
    std::string format;
    for (size_t i = 0; i < key.size();) {
        if (!IsDigit(key[i])) {
            format += key[i++];
            continue;
        }
        while (i < key.size() && IsDigit(key[i]))
            ++i;
        format += "%i";
    }
    return format;
}

bool NamedInCode(const std::string &text, const std::string &name)
{
    return text.find("`" + name + "`") != std::string::npos;
}

std::vector<std::vector<std::string>> TableRows(const std::string &text,
                                                const std::string &heading)
{
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = Lines(text);
    size_t i = 0;
    while (i < lines.size() && Trimmed(lines[i]) != heading)
        ++i;
    while (i < lines.size() && Trimmed(lines[i]).compare(0, 1, "|") != 0)
        ++i;
    bool headingRow = true;
    for (; i < lines.size(); ++i) {
        const std::string row = Trimmed(lines[i]);
        if (row.compare(0, 1, "|") != 0)
            break;
        if (headingRow || IsSeparatorRow(row)) {
            headingRow = false;
            continue;
        }
        std::vector<std::string> cells;
        for (size_t start = 1, bar; (bar = row.find('|', start)) != std::string::npos;
             start = bar + 1)
            cells.push_back(Trimmed(row.substr(start, bar - start)));
        rows.push_back(cells);
    }
    return rows;
}

std::vector<std::string> TableWords(const std::string &text, const std::string &heading)
{
    std::vector<std::string> words;
    for (const std::vector<std::string> &row : TableRows(text, heading)) {
        const std::string cell = row.empty() ? std::string() : row[0];
        const size_t open = cell.find('`');
        const size_t close = open == std::string::npos ? open : cell.find('`', open + 1);
        words.push_back(close == std::string::npos ? std::string()
                                                   : cell.substr(open + 1, close - open - 1));
    }
    return words;
}

bool ProfileRead::operator<(const ProfileRead &other) const
{
    return std::tie(file, section, key) < std::tie(other.file, other.section, other.key);
}

std::vector<ProfileRead> ProfileReads(const std::string &trace)
{
    std::vector<ProfileRead> reads;
    for (const std::string &line : Lines(trace)) {
        ProfileRead read;
        if (ParseRead(line, &read))
            reads.push_back(read);
    }
    return reads;
}

std::vector<std::string> ConstantStrings(const std::string &data)
{
    /* The module compares its command-line tail, whose leading blanks and
     * tabs are already removed, so a text that begins with a blank can
     * never be a word it takes. */
    std::vector<std::string> strings;
    size_t start = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = (unsigned char)data[i];
        if (c >= 0x20 && c < 0x7F)
            continue;
        if (c == 0 && i - start >= 2 && data[start] != ' ')
            strings.push_back(data.substr(start, i - start));
        start = i + 1;
    }
    return strings;
}
