/* error_words.h - a few words for the system errors a patch meets. */
#ifndef TALVPTCH_ERROR_WORDS_H
#define TALVPTCH_ERROR_WORDS_H

/* "disk full", "in use by another program", ... for the errors a file
 * operation of the patch commonly meets; "system error" for the others.
 * The number is printed beside it. */
const char *ErrorWords(unsigned long error);

#endif
