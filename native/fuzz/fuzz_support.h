/* fuzz_support.h - what the fuzz targets share: the invariant check that
 * stops the run, and the input cut into texts.
 *
 * Every text a target hands to a unit is a copy in a heap block of exactly
 * its own size (terminator included, or none for counted texts), so that
 * AddressSanitizer reports any read or write past its end. */
#ifndef NATIVE_FUZZ_SUPPORT_H
#define NATIVE_FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

/* A broken invariant is a finding: name it and abort, so libFuzzer keeps
 * the input as a crash artifact. */
#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            fprintf(stderr, "broken invariant: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            abort();                                                                       \
        }                                                                                  \
    } while (0)

/* A piece of the input: its bytes and whether the input went on after it. */
struct FuzzPart {
    std::string bytes;
    bool present;
};

/* The input cut at its NUL bytes (n NULs give n + 1 pieces) into the first
 * `parts` pieces; the pieces the input does not have are absent (empty,
 * present false). */
inline std::vector<FuzzPart> SplitAtNul(const uint8_t *data, size_t size, size_t parts)
{
    std::vector<FuzzPart> result(parts, FuzzPart{std::string(), false});
    size_t part = 0;
    size_t start = 0;
    for (size_t i = 0; i <= size && part < parts; ++i) {
        if (i == size || data[i] == 0) {
            result[part].bytes.assign(reinterpret_cast<const char *>(data) + start, i - start);
            result[part].present = true;
            ++part;
            start = i + 1;
        }
    }
    return result;
}

/* A terminated copy of text in a block of text.size() + 1 bytes. */
inline std::unique_ptr<char[]> TerminatedCopy(const std::string &text)
{
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

/* True when block (size bytes) holds a terminator. */
inline bool IsTerminatedWithin(const char *block, size_t size)
{
    return memchr(block, '\0', size) != NULL;
}

inline bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

inline bool StartsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

#endif
