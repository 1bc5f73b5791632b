/* program_strings.h - the constant strings of a built program file, read
 * from its image as the loader would map it: the texts it compares its
 * command line with, the causes it names in its debugger line. */
#ifndef TALVIDRA_PROGRAM_STRINGS_H
#define TALVIDRA_PROGRAM_STRINGS_H

#include <string>
#include <vector>

/* .rdata and .data of a program file's bytes, one after the other, each
 * followed by a NUL; empty when the bytes are no 32-bit PE image. */
std::string ConstantData(const std::string &image);

/* The NUL-terminated runs of printable ASCII characters in data that are
 * at least two characters long and do not begin with a blank. */
std::vector<std::string> ConstantStrings(const std::string &data);

/* The constant strings of the program file at path (ConstantData of its
 * bytes); empty when it cannot be read. */
std::vector<std::string> ProgramConstantStrings(const std::string &path);

#endif
