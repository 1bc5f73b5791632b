/* markdown_reader.cpp - code spans, tables, code blocks and passages of a
 * Markdown page. */
#include "markdown_reader.h"

#include <ctype.h>

namespace {

/* A separator row of a table: only '|', '-', ':' and blanks. */
bool IsSeparatorRow(const std::string &row)
{
    return row.find_first_not_of("|-: \t") == std::string::npos;
}

bool IsTableRow(const std::string &line)
{
    return Trimmed(line).compare(0, 1, "|") == 0;
}

std::vector<std::string> Cells(const std::string &row)
{
    std::vector<std::string> cells;
    for (size_t start = 1, bar; (bar = row.find('|', start)) != std::string::npos;
         start = bar + 1)
        cells.push_back(Trimmed(row.substr(start, bar - start)));
    return cells;
}

/* Line ends and runs of blanks as single blanks: a sentence of the page
 * reads the same however it is wrapped. */
std::string Unwrapped(const std::string &text)
{
    std::string flat;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank)
            flat += c;
        else if (!flat.empty() && flat.back() != ' ')
            flat += ' ';
    }
    return flat;
}

} // namespace

std::vector<std::string> TextLines(const std::string &text)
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

std::string Trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool NamedInCode(const std::string &text, const std::string &name)
{
    return text.find("`" + name + "`") != std::string::npos;
}

std::string FirstCodeSpan(const std::string &text)
{
    const size_t open = text.find('`');
    const size_t close = open == std::string::npos ? open : text.find('`', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

int MarkdownTable::Column(const std::string &name) const
{
    for (size_t i = 0; i < heading.size(); ++i)
        if (heading[i] == name)
            return (int)i;
    return -1;
}

MarkdownTable TableUnder(const std::string &text, const std::string &heading)
{
    MarkdownTable table;
    const std::vector<std::string> lines = TextLines(text);
    size_t i = 0;
    while (i < lines.size() && Trimmed(lines[i]) != heading)
        ++i;
    while (i < lines.size() && !IsTableRow(lines[i]))
        ++i;
    if (i < lines.size())
        table.heading = Cells(Trimmed(lines[i++]));
    for (; i < lines.size() && IsTableRow(lines[i]); ++i) {
        const std::string row = Trimmed(lines[i]);
        if (!IsSeparatorRow(row))
            table.rows.push_back(Cells(row));
    }
    return table;
}

std::vector<std::vector<std::string>> TableRows(const std::string &text,
                                                const std::string &heading)
{
    return TableUnder(text, heading).rows;
}

std::vector<std::string> TableWords(const std::string &text, const std::string &heading)
{
    std::vector<std::string> words;
    for (const std::vector<std::string> &row : TableRows(text, heading))
        words.push_back(row.empty() ? std::string() : FirstCodeSpan(row[0]));
    return words;
}

std::vector<CodeBlock> CodeBlocks(const std::string &text)
{
    std::vector<CodeBlock> blocks;
    bool inBlock = false;
    for (const std::string &line : TextLines(text)) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.compare(0, 3, "```") == 0) {
            if (!inBlock)
                blocks.push_back({Trimmed(trimmed.substr(3)), std::string()});
            inBlock = !inBlock;
            continue;
        }
        if (inBlock)
            blocks.back().text += line + "\n";
    }
    return blocks;
}

std::string Passage(const std::string &text, const std::string &from, const std::string &to,
                    bool *found)
{
    const std::string flat = Unwrapped(text);
    const size_t start = flat.find(from);
    const size_t end = start == std::string::npos ? start : flat.find(to, start + from.size());
    *found = end != std::string::npos;
    return *found ? flat.substr(start + from.size(), end - start - from.size()) : std::string();
}

std::string WordBefore(const std::string &text, const std::string &marker, bool *found)
{
    const std::string flat = Unwrapped(text);
    const size_t end = flat.find(marker);
    *found = end != std::string::npos;
    if (!*found)
        return std::string();
    size_t start = end;
    while (start > 0 && (isalnum((unsigned char)flat[start - 1]) || flat[start - 1] == '-'))
        --start;
    return flat.substr(start, end - start);
}
