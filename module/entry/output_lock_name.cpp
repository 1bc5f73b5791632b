/* output_lock_name.cpp - the output file's lock name: a fixed prefix and the
 * path, or a hash and the path's end when the whole path does not fit. */
#include "output_lock_name.h"

#include <stdint.h>
#include <string.h>

namespace {

const char kPrefix[] = "TALVIDRA.OutputFile:";
const size_t kPrefixLength = sizeof kPrefix - 1;
const size_t kHashDigits = 16;
const size_t kMaxNameLength = OUTPUT_LOCK_NAME_SIZE - 1;

/* 64-bit FNV-1a of the path's bytes. */
uint64_t PathHash(const char *path)
{
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char *p = (const unsigned char *)path; *p; ++p) {
        hash ^= *p;
        hash *= 1099511628211ull;
    }
    return hash;
}

/* Appends the path's bytes from start, a backslash written as a slash. */
size_t AppendPath(char *name, size_t at, const char *start)
{
    for (const char *p = start; *p; ++p)
        name[at++] = *p == '\\' ? '/' : *p;
    return at;
}

} // namespace

void OutputLockName(const char *foldedFullPath, char *name)
{
    const char *path = foldedFullPath ? foldedFullPath : "";
    const size_t length = strlen(path);
    memcpy(name, kPrefix, kPrefixLength);
    size_t at = kPrefixLength;
    if (kPrefixLength + length <= kMaxNameLength) {
        at = AppendPath(name, at, path);
    } else {
        static const char digits[] = "0123456789abcdef";
        const uint64_t hash = PathHash(path);
        for (size_t i = 0; i < kHashDigits; ++i)
            name[at++] = digits[(hash >> (4 * (kHashDigits - 1 - i))) & 0xF];
        name[at++] = ':';
        at = AppendPath(name, at, path + length - (kMaxNameLength - at));
    }
    name[at] = '\0';
}
