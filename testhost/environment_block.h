/* environment_block.h - the environment a test gives the program it starts:
 * the test's own environment without the TALVIDRA_* variables (so a
 * developer's shell cannot leak a drive set into a test), plus the test's
 * settings. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_ENVIRONMENT_BLOCK_H
#define TALVIDRA_ENVIRONMENT_BLOCK_H

#include <string>
#include <vector>

namespace testhost {

struct EnvSetting {
    std::string name;
    std::string value;
};

/* current: a block of "NAME=value" strings, each NUL-terminated, ended by an
 * empty string (as GetEnvironmentStringsA gives it). Returns a block of the
 * same form: current without the variables named TALVIDRA_* or named in
 * settings (names compared ignoring case), then the settings in order. */
std::string BuildEnvironmentBlock(const char *current, const std::vector<EnvSetting> &settings);

} // namespace testhost

#endif
