/* file_compare.cpp - both files read side by side in pieces; the copy is
 * the same only when both end at the same piece. */
#include "file_compare.h"

#include <string.h>
#include <windows.h>

namespace {

enum { COMPARE_CHUNK = 32768 };

unsigned char g_sourceChunk[COMPARE_CHUNK];
unsigned char g_targetChunk[COMPARE_CHUNK];

/* Reads the next COMPARE_CHUNK bytes of file, fewer at its end; false
 * when the read fails. */
bool ReadChunk(HANDLE file, unsigned char *chunk, DWORD *got)
{
    return ReadFile(file, chunk, COMPARE_CHUNK, got, NULL) != 0;
}

} // namespace

bool SameFileContent(const char *source, const char *target, unsigned long *error)
{
    HANDLE from = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    HANDLE to = CreateFileA(target, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, NULL);
    bool same = from != INVALID_HANDLE_VALUE && to != INVALID_HANDLE_VALUE;
    *error = same ? ERROR_SUCCESS : GetLastError();
    while (same) {
        DWORD fromGot = 0, toGot = 0;
        if (!ReadChunk(from, g_sourceChunk, &fromGot) || !ReadChunk(to, g_targetChunk, &toGot)) {
            *error = GetLastError();
            same = false;
        } else if (fromGot != toGot || memcmp(g_sourceChunk, g_targetChunk, fromGot) != 0) {
            *error = ERROR_SUCCESS;
            same = false;
        } else if (fromGot == 0) {
            break;
        }
    }
    if (from != INVALID_HANDLE_VALUE)
        CloseHandle(from);
    if (to != INVALID_HANDLE_VALUE)
        CloseHandle(to);
    return same;
}
