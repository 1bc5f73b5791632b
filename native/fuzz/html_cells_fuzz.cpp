/* html_cells_fuzz.cpp - a report row and one or two heading lines through
 * the HTML cell rules. The input up to its first NUL is the row and the
 * first heading line; the text after that NUL, when there is one, is the
 * second heading line.
 *
 * The module splits rows of at most 2047 characters into at most 20 cells
 * and builds at most 10 header columns of at most 79 characters from heading
 * lines cut to 2047 characters; the target uses those sizes, and smaller
 * ones picked from the input length. Checked besides the sanitizers: the
 * count stays within its limit; every cell is a non-empty terminated text
 * inside the row (or the three-space text), in row order, without a tab
 * (but for the rest of a longer row in the last cell), and trimmed; every
 * counted column is a non-empty text within its buffer and the others are
 * empty; and no character but fillers is lost or added. */
#include "fuzz_support.h"
#include "output/html_cells.h"

namespace {

enum {
    MODULE_ROW_CELLS = 20,
    MODULE_ROW_BUFFER = 2048,
    MODULE_HEADER_COLUMNS = 10,
    MODULE_COLUMN_SIZE = 80
};

/* text without its fillers. */
std::string WithoutFillers(const std::string &text)
{
    std::string kept;
    for (char c : text) {
        if (!IsCellFiller(c))
            kept += c;
    }
    return kept;
}

size_t CountTabs(const std::string &text)
{
    size_t tabs = 0;
    for (char c : text)
        tabs += c == '\t';
    return tabs;
}

/* True when small is what is left of big after some characters are dropped. */
bool IsSubsequence(const std::string &small, const std::string &big)
{
    size_t at = 0;
    for (char c : big) {
        if (at < small.size() && small[at] == c)
            ++at;
    }
    return at == small.size();
}

void CheckRow(const std::string &input, int maxCells)
{
    /* As HtmlTableRow does: the row cut to fit the row buffer. */
    const std::string row = input.substr(0, MODULE_ROW_BUFFER - 1);
    const std::unique_ptr<char[]> buffer = TerminatedCopy(row);
    char *const begin = buffer.get();
    char *const end = begin + row.size() + 1;
    std::unique_ptr<const char *[]> cells(new const char *[maxCells]);

    const int count = SplitRowCells(begin, cells.get(), maxCells);
    FUZZ_CHECK(count >= 1 && count <= maxCells);
    FUZZ_CHECK((size_t)count - 1 <= CountTabs(row));

    std::string joined;
    const char *previousEnd = begin;
    for (int i = 0; i < count; ++i) {
        const char *cell = cells[i];
        FUZZ_CHECK(cell != NULL);
        if (cell == kEmptyCellText) {
            joined += cell;
            continue;
        }
        FUZZ_CHECK(cell >= previousEnd && cell < end);
        FUZZ_CHECK(IsTerminatedWithin(cell, (size_t)(end - cell)));
        const std::string text = cell;
        FUZZ_CHECK(!text.empty());
        previousEnd = cell + text.size() + 1;

        const bool lastOfLongerRow = i == maxCells - 1;
        if (!lastOfLongerRow) {
            FUZZ_CHECK(text.find('\t') == std::string::npos);
            FUZZ_CHECK(!IsCellFiller(text[0]));
        } else {
            FUZZ_CHECK(!IsCellFiller(text[0]) || text[0] == '\t');
        }
        /* A row with a tab is trimmed cell by cell; a row without one keeps
         * its end. */
        if (count >= 2 && text.size() >= 2)
            FUZZ_CHECK(!IsCellFiller(text[text.size() - 1]));
        joined += text;
    }
    FUZZ_CHECK(WithoutFillers(joined) == WithoutFillers(row));
}

void CheckHeader(const std::string &first, const FuzzPart &second, size_t workSize, int maxColumns,
                 size_t columnSize)
{
    const std::unique_ptr<char[]> firstText = TerminatedCopy(first);
    const std::unique_ptr<char[]> secondText = TerminatedCopy(second.bytes);
    std::unique_ptr<char[]> work(new char[workSize]);
    const size_t columnsSize = (size_t)maxColumns * columnSize;
    std::unique_ptr<char[]> columns(new char[columnsSize]);
    memset(columns.get(), 'x', columnsSize);

    const int count = BuildHeaderColumns(firstText.get(), second.present ? secondText.get() : NULL,
                                         work.get(), workSize, columns.get(), maxColumns, columnSize);
    FUZZ_CHECK(count >= 0 && count <= maxColumns);

    /* Each line as the unit reads it: cut to the work buffer. */
    const std::string lines[2] = {first.substr(0, workSize - 1),
                                  second.present ? second.bytes.substr(0, workSize - 1) : ""};
    const std::string content = WithoutFillers(lines[0]) + WithoutFillers(lines[1]);
    FUZZ_CHECK((count > 0) == !content.empty());

    std::string joined;
    bool anyCut = false;
    for (int i = 0; i < maxColumns; ++i) {
        const char *title = columns.get() + (size_t)i * columnSize;
        FUZZ_CHECK(IsTerminatedWithin(title, columnSize));
        const size_t length = strlen(title);
        if (i < count)
            FUZZ_CHECK(length >= 1);
        else
            FUZZ_CHECK(length == 0);
        anyCut = anyCut || length == columnSize - 1;
        joined += title;
    }

    const std::string shown = WithoutFillers(joined);
    if (!second.present) {
        /* One line: its pieces in column order. */
        if (anyCut)
            FUZZ_CHECK(IsSubsequence(shown, content));
        else
            FUZZ_CHECK(shown == content);
    } else {
        FUZZ_CHECK(shown.size() <= content.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<FuzzPart> parts = SplitAtNul(data, size, 2);
    const std::string &line = parts[0].bytes;

    CheckRow(line, MODULE_ROW_CELLS);
    CheckHeader(line, parts[1], MODULE_ROW_BUFFER, MODULE_HEADER_COLUMNS, MODULE_COLUMN_SIZE);

    /* The same texts with small limits, where cells and columns run out. */
    const size_t pick = line.size() + parts[1].bytes.size();
    CheckRow(line, 1 + (int)(pick % MODULE_ROW_CELLS));
    CheckHeader(line, parts[1], 1 + pick % 61, 1 + (int)(pick % MODULE_HEADER_COLUMNS),
                2 + pick % 17);
    return 0;
}
