// The names of the files a patch works with: made from a module file's name
// and read back, in any letter case; nothing else reads as one, neither a
// module file nor a side file of the module ("~TV" and hexadecimal digits).
#include <gtest/gtest.h>

#include <string>

#include "module_files.h"
#include "work_names.h"

namespace {

TEST(WorkNames, EachRoleMakesANameThatReadsBack)
{
    const struct {
        WorkRole role;
        const char *name;
    } made[] = {{WORK_NEW, "~TVPN.TALVIDRA.EXE"}, {WORK_OLD, "~TVPO.TALVIDRA.EXE"},
                {WORK_MARK, "~TVPM.TALVIDRA.EXE"}};
    for (const auto &m : made) {
        char name[MODULE_NAME_SIZE];
        ASSERT_EQ(0, WorkName(name, sizeof name, m.role, "TALVIDRA.EXE"));
        EXPECT_STREQ(m.name, name);
        WorkRole role = WORK_PROBE;
        const char *moduleName = nullptr;
        ASSERT_TRUE(ParseWorkName(name, &role, &moduleName)) << name;
        EXPECT_EQ(m.role, role);
        EXPECT_STREQ("TALVIDRA.EXE", moduleName);
    }
    char probe[13];
    ProbeName(probe, 0xABC);
    EXPECT_STREQ("~TVPPABC.TMP", probe);
    ProbeName(probe, 0x1001);
    EXPECT_STREQ("~TVPP001.TMP", probe);
    WorkRole role = WORK_NEW;
    const char *moduleName = "x";
    ASSERT_TRUE(ParseWorkName("~tvppabc.tmp", &role, &moduleName));
    EXPECT_EQ(WORK_PROBE, role);
    EXPECT_EQ(nullptr, moduleName);
    EXPECT_TRUE(ParseWorkName("~tvpo.talvidra.hlp", &role, &moduleName));
    EXPECT_EQ(WORK_OLD, role);
    EXPECT_STREQ("talvidra.hlp", moduleName);
}

TEST(WorkNames, OtherNamesAreNotWorkNames)
{
    const char *const others[] = {
        "TALVIDRA.EXE", "~TV0123456789ABCDEF.TMP", "~TVPX.TALVIDRA.EXE", "~TVPN.README.TXT",
        "~TVPNTALVIDRA.EXE", "~TVPN.", "~TVP", "~TVPN", "~TVPP12.TMP", "~TVPP1234.TMP",
        "~TVPPXYZ.TMP", "~TVPP123.TMPX", "~TVPP123.DAT", "TVP1A2B.TMP", ""};
    for (const char *other : others) {
        WorkRole role;
        const char *moduleName;
        EXPECT_FALSE(ParseWorkName(other, &role, &moduleName)) << other;
    }
}

TEST(WorkNames, ANameThatDoesNotFitIsNotMade)
{
    const std::string longest(MODULE_NAME_SIZE - 7, 't');
    char name[MODULE_NAME_SIZE];
    EXPECT_EQ(0, WorkName(name, sizeof name, WORK_OLD, longest.c_str()));
    EXPECT_EQ(MODULE_NAME_SIZE - 1, (int)std::string(name).size());
    EXPECT_EQ(1, WorkName(name, sizeof name, WORK_OLD, (longest + "t").c_str()));
    EXPECT_STREQ("", name);
    EXPECT_EQ(1, WorkName(name, sizeof name, WORK_PROBE, "TALVIDRA.EXE"));
}

} // namespace
