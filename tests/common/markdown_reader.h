/* markdown_reader.h - what the tests read out of the Markdown pages of the
 * reference (docs/) and the read-me: names in code spans, the tables under a
 * heading, the fenced code blocks, a passage between two texts. Plain
 * logic: no <windows.h>. */
#ifndef TALVIDRA_MARKDOWN_READER_H
#define TALVIDRA_MARKDOWN_READER_H

#include <string>
#include <vector>

/* The text's lines without their line ends. */
std::vector<std::string> TextLines(const std::string &text);
/* The text without the blanks, tabs and CRs around it. */
std::string Trimmed(const std::string &text);

/* True when text holds name as a code span of its own: `name`. */
bool NamedInCode(const std::string &text, const std::string &name);
/* The first code span of the text (`...`) without its backquotes; "" when
 * there is none. */
std::string FirstCodeSpan(const std::string &text);

/* The table under a heading line: its heading row's cells and the cells of
 * each row below the separator row, all without their blanks. */
struct MarkdownTable {
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;
    /* The index of the heading cell that is exactly name; -1 when none. */
    int Column(const std::string &name) const;
};

/* The first table after the heading line (e.g. "## Languages"); empty when
 * the heading or its table is missing. */
MarkdownTable TableUnder(const std::string &text, const std::string &heading);

/* The rows of the table under the heading line, as TableUnder gives them. */
std::vector<std::vector<std::string>> TableRows(const std::string &text,
                                                const std::string &heading);

/* The words of the table under the heading line (e.g. "### Launch words"):
 * the first code span of the first cell of each row, "" for a row whose
 * first cell has none. Empty when the heading or its table is missing. */
std::vector<std::string> TableWords(const std::string &text, const std::string &heading);

/* One fenced code block: the word after its opening fence ("c", "sh", or
 * "") and its lines, each ended by '\n'. */
struct CodeBlock {
    std::string language;
    std::string text;
};
std::vector<CodeBlock> CodeBlocks(const std::string &text);

/* The text between the first occurrence of from and the next occurrence of
 * to after it, with the line ends and runs of blanks of the page's
 * wrapping made single blanks; found false when either is missing. */
std::string Passage(const std::string &text, const std::string &from, const std::string &to,
                    bool *found);

/* The word right before the first occurrence of marker (its letters,
 * digits and hyphens), in the text unwrapped as for Passage; found false
 * when the marker is missing. */
std::string WordBefore(const std::string &text, const std::string &marker, bool *found);

#endif
