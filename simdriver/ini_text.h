/* ini_text.h - looks up sections and keys in the text of a drive-set file.
 * The driver reads the file itself rather than through the profile API so
 * that it sees the file as it is now (no cached copy), can tell an empty
 * section from a missing one, and drops the comments written after values.
 * Plain logic, no Windows calls.
 *
 * The text is read as lines ending in CR, LF or NUL; a UTF-8 byte-order mark
 * at the start is skipped. "[name]" opens a section (blanks around the name
 * are ignored). "key=value" lines belong to the section above them; blanks
 * around key and value are ignored, and a ';' at the start of the value or
 * after a blank starts a comment. Names and keys match ignoring ASCII case;
 * when a section or key occurs twice, the first one counts. */
#ifndef SIMDRIVER_INI_TEXT_H
#define SIMDRIVER_INI_TEXT_H

#include <stddef.h>

/* The lines of one section, from behind its header to the next header. */
struct IniSection {
    const char *begin;
    const char *end;
};

/* 1 and the section when text holds [name], else 0. */
int IniFindSection(const char *text, size_t length, const char *name, IniSection *section);
/* 1 and the value (terminated) when the section holds the key and its value
 * fits valueSize with the terminator; 0 when the key is missing or its value
 * is too long (a cut value is never returned). */
int IniReadValue(const IniSection *section, const char *key, char *value, size_t valueSize);

#endif
