// The guard on the two patch folders: a double quote, a percent sign or a
// control character refuses a folder.
#include <gtest/gtest.h>

#include <string>

#include "path_guard.h"

namespace {

TEST(PathGuard, RefusesQuotesPercentSignsAndControlCharacters)
{
    const struct {
        const char *text;
        bool safe;
    } cases[] = {
        {"C:\\DIAG", true},
        {"C:\\PROGRA~1\\BRINDM~1", true},
        {"C:\\A&B ^C (D) !E", true},
        {"", false},
        {"C:\\100%\\DIAG", false},
        {"%", false},
        {"C:\\D\"IAG", false},
        {"\"", false},
        {"C:\\DIAG\r\nformat C:", false},
        {"C:\\DIAG\tX", false},
        {"\x7f\x80\xff", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.safe, IsSafePath(c.text));
        const std::string folder = c.text[0] ? std::string(c.text) + "\\" : std::string();
        EXPECT_EQ(c.safe, PatchPathsUsable(folder.c_str(), "C:\\DIAG"));
        EXPECT_EQ(c.safe, PatchPathsUsable("D:\\NEW\\", c.text));
    }
}

} // namespace
