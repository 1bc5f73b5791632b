// The line scan of an INI file's bytes that the whole-file check of the INI
// results reads back with: a key line under its section, a pair of lines one
// after the other, the last lines and where they start and end, fed in any
// pieces. Plain logic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "output/ini_scan.h"

namespace {

const char kHeader[] = "[~check]";
const char kLine[] = "whole=1";

/* The bytes fed in pieces of `piece` bytes. */
IniScan Scanned(const std::string &bytes, size_t piece, const char *value = "1.1")
{
    IniScan scan;
    IniScanStart(&scan, "Settings", "szDrv0_SMARTVersion", value, kHeader, kLine);
    for (size_t at = 0; at < bytes.size(); at += piece)
        IniScanFeed(&scan, bytes.data() + at, std::min(piece, bytes.size() - at));
    IniScanEnd(&scan);
    return scan;
}

TEST(IniScan, KeyIsFoundOnlyUnderItsSectionAndWithItsValue)
{
    const struct {
        const char *what;
        std::string bytes;
        const char *value;
        bool found;
    } cases[] = {
        {"as written", "[Settings]\r\nszDrv0_SMARTVersion=1.1\r\n", "1.1", true},
        {"blanks around", "  [Settings]  \r\n szDrv0_SMARTVersion = 1.1 \r\n", "1.1", true},
        {"letter case of names", "[SETTINGS]\r\nSZDRV0_smartversion=1.1\r\n", "1.1", true},
        {"the value's line end", "[Settings]\r\nszDrv0_SMARTVersion=1.1\r\n\r\n", "1.1\r\n", true},
        {"no line end at the end", "[Settings]\r\nszDrv0_SMARTVersion=1.1", "1.1", true},
        {"a byte-order mark", "\xEF\xBB\xBF[Settings]\r\nszDrv0_SMARTVersion=1.1\r\n", "1.1", true},
        {"another section", "[Host]\r\nszDrv0_SMARTVersion=1.1\r\n", "1.1", false},
        {"after the section ends", "[Settings]\r\n[Host]\r\nszDrv0_SMARTVersion=1.1\r\n", "1.1",
         false},
        {"value cut", "[Settings]\r\nszDrv0_SMARTVersion=1.\r\n", "1.1", false},
        {"key cut", "[Settings]\r\nszDrv0_SMARTVers", "1.1", false},
        {"a name like the section's", "[Settings2]\r\nszDrv0_SMARTVersion=1.1\r\n", "1.1", false},
        {"a line too long to keep", "[Settings]\r\nszDrv0_SMARTVersion=1.1" + std::string(300, ' ') +
                                        "x\r\n", "1.1", false},
    };
    for (const auto &c : cases) {
        for (size_t piece : {size_t(1), size_t(3), size_t(4096)}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(c.found, Scanned(c.bytes, piece, c.value).keyFound != 0);
        }
    }
}

TEST(IniScan, PairAndLastLines)
{
    const struct {
        const char *what;
        std::string bytes;
        bool pair;       /* the two lines one after the other somewhere */
        bool endsWithIt; /* as the last two lines */
    } cases[] = {
        {"at the end", "[a]\r\nk=v\r\n[~check]\r\nwhole=1\r\n", true, true},
        {"blank lines between and after", "[a]\r\n[~check]\r\n\r\n\r\nwhole=1\r\n\r\n", true, true},
        {"in the middle", "[~check]\r\nwhole=1\r\n[a]\r\nk=v\r\n", true, false},
        {"another line between", "[~check]\r\nother=2\r\nwhole=1\r\n", false, false},
        {"the second line cut", "[a]\r\n[~check]\r\nwhole=", false, false},
        {"the header alone", "[a]\r\n[~check]\r\n", false, false},
        {"nothing", "", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const IniScan scan = Scanned(c.bytes, 2);
        EXPECT_EQ(c.pair, scan.pairFound != 0);
        EXPECT_EQ(c.endsWithIt, IniScanEndsWithPair(&scan) != 0);
    }
}

TEST(IniScan, LastLinesKnowWhereTheyStartAndEnd)
{
    const std::string bytes = "[a]\r\nk=v\r\n\r\n  [~check]\r\nwhole=1";
    const IniScan scan = Scanned(bytes, 5);
    ASSERT_EQ(4, scan.lineCount);
    EXPECT_STREQ("whole=1", scan.last[0].text);
    EXPECT_EQ(bytes.size(), scan.last[0].end);
    EXPECT_STREQ("[~check]", scan.last[1].text);
    EXPECT_EQ(bytes.find("  [~check]"), scan.last[1].start);
    EXPECT_STREQ("k=v", scan.last[2].text);
    EXPECT_EQ(bytes.find("\r\n\r\n") + 2, scan.last[2].end);
    EXPECT_EQ(bytes.size(), scan.offset);
}

} // namespace
