// The shipped programs' snprintf (startup/bounded_format.c), built here
// over the C runtime's _vsnprintf as in the programs: the text always ends
// with its NUL within the size, a cut one included.
#include <gtest/gtest.h>

#include <stdarg.h>
#include <stddef.h>
#include <string.h>

#include <string>

extern "C" int __cdecl __ms_vsnprintf(char *out, size_t size, const char *format, va_list arguments);

namespace {

int Format(char *out, size_t size, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = __ms_vsnprintf(out, size, format, arguments);
    va_end(arguments);
    return result;
}

TEST(BoundedFormat, TheTextEndsWithinTheSize)
{
    const struct {
        size_t size;
        const char *text;  // what "%s=%lu" of "key" and 1234 leaves
        int result;
    } cases[] = {
        {16, "key=1234", 8},  // room to spare
        {9, "key=1234", 8},   // the NUL in the last byte
        {8, "key=123", -1},   // one short: cut, terminated
        {2, "k", -1},
        {1, "", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        char out[20];
        memset(out, '#', sizeof out);
        EXPECT_EQ(c.result, Format(out, c.size, "%s=%lu", "key", 1234ul));
        EXPECT_STREQ(c.text, out);
        EXPECT_EQ(std::string(sizeof out - c.size, '#'), std::string(out + c.size, sizeof out - c.size))
            << "written beyond the size";
    }
}

TEST(BoundedFormat, NoSizeWritesNothing)
{
    char out[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(-1, Format(out, 0, "%s", "text"));
    EXPECT_EQ('#', out[0]);
}

} // namespace
