/* output_files.h - small file helpers shared by the sink tests: whole files
 * read and written as bytes, and the scratch folder of one test program. */
#ifndef TALVIDRA_TESTS_OUTPUT_FILES_H
#define TALVIDRA_TESTS_OUTPUT_FILES_H

#include <windows.h>

#include <string>

/* The bytes of path; "" when it cannot be read. */
std::string ReadFileBytes(const std::string &path);
bool WriteFileBytes(const std::string &path, const std::string &bytes);
bool FileExists(const std::string &path);
/* TEST_WORK_DIR\<area>, created when missing. */
std::string WorkFolder(const char *area);
/* The folder of the running test program, with its trailing backslash. */
std::string ProgramFolder();
/* Writes text as the mark-up INI beside the test program and drops the
 * system's cached copy of the old one. */
void WriteMarkupIni(const std::string &text);
void DeleteMarkupIni();

#endif
