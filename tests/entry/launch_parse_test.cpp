// Reading the launch command line: fields counted with scanf's rules, the
// launch words, and the tail of the process command line.
#include <gtest/gtest.h>

#include <string>

#include "entry/launch_parse.h"

namespace {

struct ParseCase {
    const char *tail;
    int fields;
    uint32_t w;
    uint16_t x;
    int a;
    uint32_t f;
    const char *fn;
};

const ParseCase kParseCases[] = {
    {"", 0, 0, 0, 0, 0, ""},
    {"W=0 X=0 Y=0 X2=0 Y2=0 A=0", 6, 0, 0, 0, 0, ""},
    {"W=1A2B X=0 Y=0 X2=0 Y2=0 A=0", 6, 0x1A2B, 0, 0, 0, ""},
    {"W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000", 7, 0, 0, 0, 0x40000000, ""},
    {"W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN=", 7, 0, 0, 0, 0x40000000, ""},
    {"W=00000000 X=0010 Y=0020 X2=0300 Y2=0400 A=1 F=60000000 FN=c:\\out.htm", 8, 0, 0x10, 1,
     0x60000000, "c:\\out.htm"},
    // A takes one digit: "2" does not match the " F=" that follows.
    {"W=0 X=0 Y=0 X2=0 Y2=0 A=12 F=40000000 FN=x", 6, 0, 0, 1, 0, ""},
    // A fifth hexadecimal digit: X keeps four digits, then "5" is no " Y=".
    {"W=0 X=12345 Y=0 X2=0 Y2=0 A=0", 2, 0, 0x1234, 0, 0, ""},
    // Blanks in the format match any white space, also none (a blank must
    // stand before "A=": "4A" would be read as hexadecimal).
    {"W=FFFFFFFFX=1Y=2X2=3Y2=4 A=5F=80000000FN=a.htm", 8, 0xFFFFFFFF, 1, 5, 0x80000000, "a.htm"},
    {"W=  1\tX=\t2  Y=3 X2=4 Y2=5 A= 6 F= 7 FN=  b", 8, 1, 2, 6, 7, "b"},
    // Nine hexadecimal digits: W stops after eight.
    {"W=123456789 X=0", 1, 0x12345678, 0, 0, 0, ""},
    {"w=0 X=0 Y=0 X2=0 Y2=0 A=0", 0, 0, 0, 0, 0, ""},
    {" W=0 X=0 Y=0 X2=0 Y2=0 A=0", 0, 0, 0, 0, 0, ""},
    {"W=G X=0", 0, 0, 0, 0, 0, ""},
    {"W=0x1f X=0", 2, 0x1F, 0, 0, 0, ""},
    {"W=-1 X=0 Y=0 X2=0 Y2=0 A=-", 5, 0xFFFFFFFF, 0, 0, 0, ""},
    {"SELFREPORT", 0, 0, 0, 0, 0, ""},
};

TEST(LaunchParse, CountsFieldsLikeScanf)
{
    for (const ParseCase &c : kParseCases) {
        SCOPED_TRACE(c.tail);
        LaunchValues values = {};
        EXPECT_EQ(c.fields, ParseLaunchValues(c.tail, &values));
        EXPECT_EQ(c.w, values.W);
        EXPECT_EQ(c.x, values.X);
        EXPECT_EQ(c.a, values.A);
        EXPECT_EQ(c.f, values.F);
        EXPECT_STREQ(c.fn, values.FN);
    }
}

TEST(LaunchParse, LongFileNameIsCutTo259Characters)
{
    for (size_t length : {258u, 259u, 260u, 5000u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        const std::string tail = "W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN=" + name + " rest";
        LaunchValues values = {};
        ASSERT_EQ(8, ParseLaunchValues(tail.c_str(), &values));
        EXPECT_EQ(name.substr(0, 259), values.FN);
    }
}

TEST(LaunchParse, MatchesWholeWordsIgnoringCase)
{
    const struct {
        const char *tail;
        LaunchWord word;
    } cases[] = {
        {"SELFREPORT", LW_SELFREPORT}, {"selfReport", LW_SELFREPORT},
        {"SELFREPORT ", LW_OTHER},     {" SELFREPORT", LW_OTHER},
        {"tulip", LW_TULIP},           {"TULIP", LW_TULIP},
        {"Tulip2", LW_TULIP2},         {"tulip3", LW_TULIP3},
        {"tulip4", LW_OTHER},          {"tuli", LW_OTHER},
        {"", LW_OTHER},                {"SELFREPORTX", LW_OTHER},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tail);
        EXPECT_EQ(c.word, MatchLaunchWord(c.tail));
    }
}

TEST(LaunchParse, TailSkipsTheProgramName)
{
    const struct {
        const char *commandLine;
        const char *tail;
    } cases[] = {
        {"\"C:\\Program Files\\TALVIDRA.EXE\" SELFREPORT", "SELFREPORT"},
        {"\"C:\\a b\\TALVIDRA.EXE\"\t  W=0 ", "W=0 "},
        {"TALVIDRA.EXE W=0 X=0", "W=0 X=0"},
        {"TALVIDRA.EXE", ""},
        {"\"C:\\unterminated", ""},
        {"  C:\\TALVIDRA.EXE  tulip  ", "tulip  "},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_STREQ(c.tail, CommandLineTail(c.commandLine));
    }
}

} // namespace
