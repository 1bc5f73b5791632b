/* capture_args_test.cpp - the capture program's command line and the
 * bounded text it builds its lines in, case tables. */
#include <gtest/gtest.h>

#include <ctype.h>
#include <string.h>

#include <string>

#include "capture_args.h"
#include "text_builder.h"

namespace {

struct ArgsCase {
    const char *what;
    std::string tail;
    CaptureArgsKind kind;
    const char *file;    /* CAPTURE_ARGS_FILE */
    const char *problem; /* CAPTURE_ARGS_BAD */
};

const ArgsCase kArgsCases[] = {
    {"no argument", "", CAPTURE_ARGS_FILE, "TVCAPTUR.INI", nullptr},
    {"blanks only", " \t  ", CAPTURE_ARGS_FILE, "TVCAPTUR.INI", nullptr},
    {"a name", "case17.ini", CAPTURE_ARGS_FILE, "case17.ini", nullptr},
    {"blanks around", "  case17.ini\t ", CAPTURE_ARGS_FILE, "case17.ini", nullptr},
    {"quoted with a blank", "\"C:\\My Cases\\case 17.ini\"", CAPTURE_ARGS_FILE,
     "C:\\My Cases\\case 17.ini", nullptr},
    {"quoted, blanks after", "\"a.ini\"  ", CAPTURE_ARGS_FILE, "a.ini", nullptr},
    {"drive-relative", "C:a.ini", CAPTURE_ARGS_FILE, "C:a.ini", nullptr},
    {"an option-like name as .\\", ".\\-a.ini", CAPTURE_ARGS_FILE, ".\\-a.ini", nullptr},
    {"259 characters", std::string(259, 'x'), CAPTURE_ARGS_FILE, nullptr, nullptr},
    {"usage", "/?", CAPTURE_ARGS_USAGE, nullptr, nullptr},
    {"usage with a dash", " -? ", CAPTURE_ARGS_USAGE, nullptr, nullptr},
    {"two names", "a.ini b.ini", CAPTURE_ARGS_BAD, nullptr, "more than one argument"},
    {"quoted and another", "\"a.ini\" b", CAPTURE_ARGS_BAD, nullptr, "more than one argument"},
    {"usage and more", "/? a.ini", CAPTURE_ARGS_BAD, nullptr, "more than one argument"},
    {"unclosed quote", "\"a.ini", CAPTURE_ARGS_BAD, nullptr, "a quote is not closed"},
    {"empty quotes", "\"\"", CAPTURE_ARGS_BAD, nullptr, "the file name is empty"},
    {"quote inside", "a\"b.ini", CAPTURE_ARGS_BAD, nullptr, "a quote inside the file name"},
    {"260 characters", std::string(260, 'x'), CAPTURE_ARGS_BAD, nullptr,
     "the file name is longer than 259 characters"},
    {"far too long", std::string(70000, 'x'), CAPTURE_ARGS_BAD, nullptr,
     "the file name is longer than 259 characters"},
    {"star", "*.ini", CAPTURE_ARGS_BAD, nullptr, "the file name holds a wildcard"},
    {"question mark", "case?.ini", CAPTURE_ARGS_BAD, nullptr, "the file name holds a wildcard"},
    {"a stream", "C:\\cases\\a.ini:hidden", CAPTURE_ARGS_BAD, nullptr,
     "the file name holds a colon other than after a drive letter"},
    {"colon first", ":a.ini", CAPTURE_ARGS_BAD, nullptr,
     "the file name holds a colon other than after a drive letter"},
    {"a device", "\\\\.\\PhysicalDrive0", CAPTURE_ARGS_BAD, nullptr,
     "the name is a device or namespace path"},
    {"a namespace path", "\\\\?\\C:\\a.ini", CAPTURE_ARGS_BAD, nullptr,
     "the name is a device or namespace path"},
    {"an unknown option", "/x", CAPTURE_ARGS_BAD, nullptr, "an option other than /?"},
    {"a dash name", "-out.ini", CAPTURE_ARGS_BAD, nullptr, "an option other than /?"},
};

class CaptureArguments : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CaptureArguments, GiveTheFileOrTheReason)
{
    const ArgsCase &c = GetParam();
    CaptureArgs args;
    ParseCaptureArgs(c.tail.c_str(), &args);
    ASSERT_EQ(c.kind, args.kind) << (args.problem ? args.problem : "");
    if (c.kind == CAPTURE_ARGS_FILE) {
        EXPECT_EQ(c.file ? std::string(c.file) : c.tail, args.file);
    }
    if (c.kind == CAPTURE_ARGS_BAD) {
        ASSERT_NE(nullptr, args.problem);
        EXPECT_STREQ(c.problem, args.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Tails, CaptureArguments, ::testing::ValuesIn(kArgsCases),
                         [](const ::testing::TestParamInfo<ArgsCase> &info) {
                             std::string name;
                             for (const char *p = info.param.what; *p; ++p)
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

TEST(CaptureArguments, NullTailIsTheDefaultFile)
{
    CaptureArgs args;
    ParseCaptureArgs(nullptr, &args);
    EXPECT_EQ(CAPTURE_ARGS_FILE, args.kind);
    EXPECT_STREQ("TVCAPTUR.INI", args.file);
}

TEST(TextBuilder, NumbersAndBytesAreWrittenAsTheFileWantsThem)
{
    char buffer[64];
    TextBuilder text;
    TextStart(&text, buffer, sizeof buffer);
    TextAppendDecimal(&text, 0);
    TextAppend(&text, " ");
    TextAppendDecimal(&text, 4294967295u);
    TextAppend(&text, " ");
    TextAppendHex(&text, 7, 8);
    TextAppend(&text, " ");
    TextAppendHex(&text, 0x4F, 2);
    TextAppend(&text, " ");
    TextAppendHex(&text, 0x12345, 2);
    TextAppend(&text, " ");
    TextAppendHex(&text, 0xFFFFFFFFu, 2);
    TextAppend(&text, " ");
    const uint8_t bytes[] = {0x00, 0x0F, 0xA0, 0xFF};
    TextAppendBytes(&text, bytes, sizeof bytes);
    EXPECT_STREQ("0 4294967295 0x00000007 0x4F 0x12345 0xFFFFFFFF 000FA0FF", buffer);
    EXPECT_EQ(strlen(buffer), text.used);
    EXPECT_EQ(0, text.cut);
}

TEST(TextBuilder, StopsAtItsBufferAndSaysSo)
{
    char buffer[9];
    memset(buffer, 'Z', sizeof buffer);
    TextBuilder text;
    TextStart(&text, buffer, 8);
    TextAppend(&text, "0123");
    const uint8_t bytes[] = {0xAB, 0xCD};
    TextAppendBytes(&text, bytes, sizeof bytes);
    EXPECT_STREQ("0123ABC", buffer);
    EXPECT_EQ(7u, text.used);
    EXPECT_EQ(1, text.cut);
    TextAppendDecimal(&text, 99);
    TextAppendHex(&text, 1, 8);
    EXPECT_STREQ("0123ABC", buffer);
    EXPECT_EQ('Z', buffer[8]) << "the byte behind the given size";
}

} // namespace
