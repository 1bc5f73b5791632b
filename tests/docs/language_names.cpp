/* language_names.cpp - the languages a passage names. */
#include "language_names.h"

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string FirstWord(const std::string &name)
{
    size_t end = 0;
    while (end < name.size() && IsLetter(name[end]))
        ++end;
    return name.substr(0, end);
}

/* The indices of a group "(2, 24)", "(1, 3, 9 to 13 and 21)" at text[at];
 * false when the parentheses hold anything else. *end is after the ')'. */
bool IndexGroup(const std::string &text, size_t at, std::vector<int> *indices, size_t *end)
{
    if (at >= text.size() || text[at] != '(')
        return false;
    const size_t close = text.find(')', at);
    if (close == std::string::npos)
        return false;
    std::vector<int> found;
    bool range = false;
    for (size_t i = at + 1; i < close;) {
        if (IsDigit(text[i])) {
            int value = 0;
            while (i < close && IsDigit(text[i]))
                value = value * 10 + (text[i++] - '0');
            if (range && !found.empty())
                for (int v = found.back() + 1; v < value; ++v)
                    found.push_back(v);
            found.push_back(value);
            range = false;
        } else if (text.compare(i, 2, "to") == 0) {
            range = true;
            i += 2;
        } else if (text.compare(i, 3, "and") == 0) {
            i += 3;
        } else if (text[i] == ',' || text[i] == ' ') {
            ++i;
        } else {
            return false;
        }
    }
    if (found.empty())
        return false;
    *indices = found;
    *end = close + 1;
    return true;
}

} // namespace

NamedLanguages LanguagesNamed(const std::string &passage, const std::vector<LanguageName> &table)
{
    NamedLanguages named;
    for (size_t i = 0; i < passage.size();) {
        std::vector<int> group;
        size_t after = 0;
        if (IndexGroup(passage, i, &group, &after)) {
            named.indices.insert(group.begin(), group.end());
            i = after;
            continue;
        }
        if (!IsLetter(passage[i]) || (i > 0 && IsLetter(passage[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < passage.size() && IsLetter(passage[end]))
            ++end;
        const std::string word = passage.substr(i, end - i);
        std::vector<int> rows;
        for (const LanguageName &language : table)
            if (FirstWord(language.name) == word)
                rows.push_back(language.index);
        i = end;
        if (rows.empty())
            continue;
        size_t next = end;
        while (next < passage.size() && passage[next] == ' ')
            ++next;
        if (IndexGroup(passage, next, &group, &after)) {
            for (int index : group) {
                bool ofTheName = false;
                for (int row : rows)
                    ofTheName = ofTheName || row == index;
                if (!ofTheName)
                    named.errors.push_back(word + " (" + std::to_string(index) +
                                           "): that row is another language");
                named.indices.insert(index);
            }
            i = after;
        } else if (rows.size() > 1) {
            named.errors.push_back(word + " names " + std::to_string(rows.size()) +
                                   " languages: give its indices");
        } else {
            named.indices.insert(rows[0]);
        }
    }
    return named;
}

int CountWord(const std::string &word)
{
    static const char *const words[] = {
        "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
        "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
        "eighteen", "nineteen", "twenty", "twenty-one", "twenty-two", "twenty-three",
        "twenty-four", "twenty-five", "twenty-six", "twenty-seven", "twenty-eight",
        "twenty-nine", "thirty"};
    for (int i = 0; i <= 30; ++i) {
        std::string lower = word;
        for (char &c : lower)
            if (c >= 'A' && c <= 'Z')
                c = (char)(c - 'A' + 'a');
        if (lower == words[i])
            return i;
    }
    return -1;
}
