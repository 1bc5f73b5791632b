/* language_names.h - which languages a passage of prose names, read against
 * the language table: by name ("Dutch", "Portuguese"), by name with its
 * index ("Chinese (2, 24)"), or by indices alone ("(1, 3, 9 to 13)"), and
 * how many it counts in words ("ten"). Plain logic: no <windows.h>. */
#ifndef TALVIDRA_LANGUAGE_NAMES_H
#define TALVIDRA_LANGUAGE_NAMES_H

#include <set>
#include <string>
#include <vector>

struct LanguageName {
    int index;
    std::string name;   /* as the language table has it: "Spanish (traditional sort)" */
};

struct NamedLanguages {
    std::set<int> indices;
    std::vector<std::string> errors;   /* a name two rows share, an index of another name */
};

/* A word names the row whose name begins with it. A group of indices in
 * parentheses right after a name names those rows (each must begin with the
 * name); a group that follows no name names its rows by index. A word two
 * rows begin with needs its indices. */
NamedLanguages LanguagesNamed(const std::string &passage, const std::vector<LanguageName> &table);

/* The number a word of counting stands for ("ten" gives 10), 0 to 30; -1
 * for another word. */
int CountWord(const std::string &word);

#endif
