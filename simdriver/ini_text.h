/* ini_text.h - looks up sections and keys in the text of a drive-set file.
 * The driver reads the file itself rather than through the profile API so
 * that it sees the file as it is now (no cached copy), can tell an empty
 * section from a missing one, drops the comments written after values and
 * can name every line it cannot use. Plain logic, no Windows calls.
 *
 * The text is read as lines ending in CR, LF or NUL; a UTF-8 byte-order mark
 * at the start is skipped. "[name]" opens a section (blanks around the name
 * are ignored). "key=value" lines belong to the section above them; blanks
 * around key and value are ignored, and a ';' at the start of the value or
 * after a blank starts a comment. A line that starts with ';' is a comment.
 * Names and keys match ignoring ASCII case; when a section or key occurs
 * twice, the first one counts. */
#ifndef SIMDRIVER_INI_TEXT_H
#define SIMDRIVER_INI_TEXT_H

#include <stddef.h>

/* One section: its name as written (trimmed) and its lines, from behind
 * its header to the next header. */
struct IniSection {
    const char *name;
    size_t nameLength;
    const char *begin;
    const char *end;
};

/* One line of a section that is not blank and not a comment: a key and its
 * value (trimmed, comment dropped), or, when the line has no '=', the whole
 * line as key and hasEquals 0. The spans point into the text. */
struct IniEntry {
    const char *key;
    size_t keyLength;
    const char *value;
    size_t valueLength;
    int hasEquals;
};

/* 1 and the section when text holds [name], else 0. */
int IniFindSection(const char *text, size_t length, const char *name, IniSection *section);
/* Walks the sections of text in file order: *cursor starts at text; 1 and
 * the next section, or 0 when there is none left. */
int IniNextSection(const char *text, size_t length, const char **cursor, IniSection *section);
/* Walks the entries of a section in order: *cursor starts at its begin; 1
 * and the next entry, or 0 when there is none left. */
int IniNextEntry(const IniSection *section, const char **cursor, IniEntry *entry);
/* 1 and the entry of the first key=value line with that key, else 0. */
int IniFindKey(const IniSection *section, const char *key, IniEntry *entry);
/* The length of the text's whole lines: up to and with the last line end
 * (0 when the text holds none). Text read from a file that goes on beyond
 * it ends so, and the line cut at the boundary is not taken for a value. */
size_t IniWholeLinesLength(const char *text, size_t length);

#endif
