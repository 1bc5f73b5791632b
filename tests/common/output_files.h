/* output_files.h - small file helpers shared by the sink tests: the scratch
 * folder of one test program and the mark-up INI beside it. Whole files are
 * read and written with the test host's helpers (test_host.h). */
#ifndef TALVIDRA_TESTS_OUTPUT_FILES_H
#define TALVIDRA_TESTS_OUTPUT_FILES_H

#include <windows.h>

#include <string>

#include "test_host.h"

using testhost::FileExists;
using testhost::ReadWholeFile;
using testhost::WriteWholeFile;

/* TEST_WORK_DIR\<area>, created when missing. */
std::string WorkFolder(const char *area);
/* The folder of the running test program, with its trailing backslash. */
std::string ProgramFolder();
/* Writes text as the mark-up INI beside the test program and drops the
 * system's cached copy of the old one. */
void WriteMarkupIni(const std::string &text);
void DeleteMarkupIni();

#endif
