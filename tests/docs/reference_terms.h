/* reference_terms.h - what the reference check reads out of texts: the
 * integrators' reference under docs/ (names in code spans, the words of a
 * table), Wine's profile trace (the profile keys a program read), the
 * constant strings of a program's data, and a result key's format. Plain
 * logic: no <windows.h>. */
#ifndef TALVIDRA_REFERENCE_TERMS_H
#define TALVIDRA_REFERENCE_TERMS_H

#include <string>
#include <vector>

/* The key with every run of decimal digits (a drive index, an attribute
 * ID) turned back into "%i": dwDrive1_Atr194_Value gives
 * dwDrive%i_Atr%i_Value. */
std::string KeyFormat(const std::string &key);

/* True when text holds name as a code span of its own: `name`. */
bool NamedInCode(const std::string &text, const std::string &name);

/* The rows of the table under the heading line (e.g. "## Languages") below
 * its heading row, each the row's cells without their blanks. Empty when the
 * heading or its table is missing. */
std::vector<std::vector<std::string>> TableRows(const std::string &text,
                                                const std::string &heading);

/* The words of the table under the heading line (e.g. "### Launch words"):
 * the first code span of the first cell of each row below the table's
 * heading row, "" for a row whose first cell has none. Empty when the
 * heading or its table is missing. */
std::vector<std::string> TableWords(const std::string &text, const std::string &heading);

/* One read of a profile file, as Wine's profile channel logs it. */
struct ProfileRead {
    std::string file;     /* the file name without its folder ("win.ini") */
    std::string section;
    std::string key;
    bool operator<(const ProfileRead &other) const;
};

/* The reads in the lines of a WINEDEBUG=+profile trace: each line
 *   ....:trace:profile:GetPrivateProfileStringW L"<section>",L"<key>",L"<default>",<buffer>,<size>,L"<file>"
 * (GetPrivateProfileIntA and GetProfileIntA read through it too). Other
 * lines, and reads of a whole section (no key), are skipped. */
std::vector<ProfileRead> ProfileReads(const std::string &trace);

/* The NUL-terminated runs of printable ASCII characters in data that are
 * at least two characters long and do not begin with a blank: the
 * candidates for a word a program compares its command line with. */
std::vector<std::string> ConstantStrings(const std::string &data);

#endif
