// A string value as the registry returned it becomes a terminated text
// inside its buffer, or no text at all.
#include <gtest/gtest.h>

#include <string.h>

#include "registry_text.h"

namespace {

TEST(RegistryText, TerminatedWithinTheBufferOrEmpty)
{
    const struct {
        const char *what;
        const char *data;  // the bytes the registry wrote
        size_t dataSize;
        size_t textSize;
        int status;
        const char *text;
    } cases[] = {
        {"with terminator", "C:\\DIAG\0", 8, 16, 0, "C:\\DIAG"},
        {"without terminator, room left", "C:\\DIAG", 7, 16, 0, "C:\\DIAG"},
        {"without terminator, one byte left", "C:\\DIAG", 7, 8, 0, "C:\\DIAG"},
        {"terminator in the last byte", "C:\\DIAG\0", 8, 8, 0, "C:\\DIAG"},
        {"buffer filled without terminator", "C:\\DIAGX", 8, 8, 1, ""},
        {"size beyond the buffer", "C:\\DIAGX", 8, 4, 1, ""},
        {"empty", "", 0, 8, 0, ""},
        {"inner terminator", "C:\\\0DIAG", 8, 8, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        char buffer[32];
        memset(buffer, 'X', sizeof buffer);
        memcpy(buffer, c.data, c.dataSize < c.textSize ? c.dataSize : c.textSize);
        EXPECT_EQ(c.status, FinishRegistryText(buffer, c.textSize, c.dataSize));
        EXPECT_NE(nullptr, memchr(buffer, '\0', c.textSize));
        EXPECT_STREQ(c.text, buffer);
    }
}

} // namespace
