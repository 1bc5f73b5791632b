// The check of a new copy against the kit's file: the same only with the
// source's size and every byte, whatever piece of the comparison the files
// part in. A copy cannot be given trailing bytes from outside the program
// (it makes the copy only as a new file and checks it at once), so the
// check is called here on files of this test's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_compare.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::PathIn;

// Bytes that differ along the file.
std::string Bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = (char)((i * 7919u) >> 3);
    return bytes;
}

struct CompareCase {
    const char *name;
    std::string source;
    std::string copy;
    bool same;
};

void PrintTo(const CompareCase &c, std::ostream *out) { *out << c.name; }

class CopyCheck : public testing::TestWithParam<CompareCase> {};

const size_t kPiece = 32768; // the comparison's piece

TEST_P(CopyCheck, TakesOnlyTheWholeSameCopyAsChecked)
{
    const CompareCase &c = GetParam();
    const std::string folder = PathIn(TEST_WORK_DIR, "talvptch_files");
    ASSERT_TRUE(testhost::MakeFolder(folder));
    ASSERT_TRUE(testhost::WriteInto(folder, "source", c.source));
    ASSERT_TRUE(testhost::WriteInto(folder, "copy", c.copy));
    unsigned long error = 12345;
    EXPECT_EQ(c.same, SameFileContent(PathIn(folder, "source").c_str(),
                                      PathIn(folder, "copy").c_str(), &error));
    EXPECT_EQ(0u, error);
}

INSTANTIATE_TEST_SUITE_P(
    Patch, CopyCheck,
    testing::Values(
        CompareCase{"Same", Bytes(100000), Bytes(100000), true},
        CompareCase{"BothEmpty", "", "", true},
        CompareCase{"SameOnePieceLong", Bytes(kPiece), Bytes(kPiece), true},
        CompareCase{"TrailingBytes", Bytes(100000), Bytes(100000) + "xyz", false},
        // The source ends where a piece ends: the copy's extra bytes come in
        // a read of their own.
        CompareCase{"TrailingByteAfterAWholePiece", Bytes(kPiece), Bytes(kPiece) + "x", false},
        CompareCase{"TrailingPieceAfterTwoWholePieces", Bytes(2 * kPiece),
                    Bytes(2 * kPiece) + Bytes(kPiece), false},
        CompareCase{"TrailingBytesAfterAnEmptySource", "", "x", false},
        CompareCase{"CutShort", Bytes(100000), Bytes(99999), false},
        CompareCase{"CutAtAPiece", Bytes(kPiece + 1), Bytes(kPiece), false},
        CompareCase{"LastByteDiffers", Bytes(100000), Bytes(99999) + "\x7f", false},
        CompareCase{"FirstByteOfSecondPieceDiffers", Bytes(2 * kPiece),
                    Bytes(kPiece) + "\x01" + Bytes(2 * kPiece).substr(kPiece + 1), false}),
    [](const testing::TestParamInfo<CompareCase> &info) { return std::string(info.param.name); });

TEST(CopyCheck, AMissingCopyIsNotTheSameAndGivesTheSystemsError)
{
    const std::string folder = PathIn(TEST_WORK_DIR, "talvptch_files");
    ASSERT_TRUE(testhost::MakeFolder(folder));
    ASSERT_TRUE(testhost::WriteInto(folder, "source", "bytes"));
    DeleteFileA(PathIn(folder, "missing").c_str());
    unsigned long error = 0;
    EXPECT_FALSE(SameFileContent(PathIn(folder, "source").c_str(),
                                 PathIn(folder, "missing").c_str(), &error));
    EXPECT_EQ((unsigned long)ERROR_FILE_NOT_FOUND, error);
}

} // namespace
