/* profile_trace.h - the profile reads in Wine's trace of a program
 * (WINEDEBUG=+profile): which file, section and key it read. Plain logic:
 * no <windows.h>. */
#ifndef TALVIDRA_PROFILE_TRACE_H
#define TALVIDRA_PROFILE_TRACE_H

#include <string>
#include <vector>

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

#endif
