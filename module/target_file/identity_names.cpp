/* identity_names.cpp - the output file's lock name: a fixed prefix and the
 * identity, or a hash and the identity's end when the whole does not fit;
 * and the names of the files beside it, made from the same hash. */
#include "identity_names.h"

#include <stdint.h>
#include <string.h>

namespace {

const char kPrefix[] = "TALVIDRA.OutputFile:";
const size_t kPrefixLength = sizeof kPrefix - 1;
const size_t kHashDigits = 16;
const size_t kMaxNameLength = OUTPUT_LOCK_NAME_SIZE - 1;
const char kSidePrefix[] = "~TV";
const size_t kMaxSuffixLength = 4;
const char kDigits[] = "0123456789ABCDEF";

/* 64-bit FNV-1a of the identity's bytes. */
uint64_t PathHash(const char *path)
{
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char *p = (const unsigned char *)path; *p; ++p) {
        hash ^= *p;
        hash *= 1099511628211ull;
    }
    return hash;
}

/* Writes the hash as kHashDigits hexadecimal digits at name + at. */
size_t AppendHash(char *name, size_t at, uint64_t hash)
{
    for (size_t i = 0; i < kHashDigits; ++i)
        name[at++] = kDigits[(hash >> (4 * (kHashDigits - 1 - i))) & 0xF];
    return at;
}

/* Appends the path's bytes from start, a backslash written as a slash. */
size_t AppendPath(char *name, size_t at, const char *start)
{
    for (const char *p = start; *p; ++p)
        name[at++] = *p == '\\' ? '/' : *p;
    return at;
}

} // namespace

void OutputLockName(const char *identity, char *name)
{
    const char *path = identity ? identity : "";
    const size_t length = strlen(path);
    memcpy(name, kPrefix, kPrefixLength);
    size_t at = kPrefixLength;
    if (kPrefixLength + length <= kMaxNameLength) {
        at = AppendPath(name, at, path);
    } else {
        at = AppendHash(name, at, PathHash(path));
        name[at++] = ':';
        at = AppendPath(name, at, path + length - (kMaxNameLength - at));
    }
    name[at] = '\0';
}

void OutputSideName(const char *identity, const char *suffix, char *name)
{
    size_t at = sizeof kSidePrefix - 1;
    memcpy(name, kSidePrefix, at);
    at = AppendHash(name, at, PathHash(identity ? identity : ""));
    for (size_t i = 0; suffix && suffix[i] && i < kMaxSuffixLength; ++i)
        name[at++] = suffix[i];
    name[at] = '\0';
}
