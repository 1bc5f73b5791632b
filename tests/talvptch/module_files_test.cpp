// Pairing the kit's module files with the installed ones: a file is
// replaced only by one of the same name (in any letter case), an installed
// file the kit does not bring is kept, and the room the kit needs counts
// whole clusters.
#include <gtest/gtest.h>

#include <string>

#include "module_files.h"

namespace {

ModuleFileList ListOf(std::initializer_list<std::pair<const char *, unsigned long long>> files)
{
    ModuleFileList list = {};
    for (const auto &file : files)
        AddModuleFile(&list, file.first, file.second);
    return list;
}

TEST(ModuleFiles, ModuleFileNamesBeginWithTalvidInAnyCase)
{
    EXPECT_TRUE(IsModuleFileName("TALVIDRA.EXE"));
    EXPECT_TRUE(IsModuleFileName("talvidra.hlp"));
    EXPECT_TRUE(IsModuleFileName("TalVid"));
    EXPECT_FALSE(IsModuleFileName("TALVI"));
    EXPECT_FALSE(IsModuleFileName("notalvid.txt"));
    EXPECT_FALSE(IsModuleFileName(" TALVIDRA.EXE"));
    EXPECT_FALSE(IsModuleFileName(""));
}

TEST(ModuleFiles, NamesMatchWithoutRegardToAsciiLetterCase)
{
    EXPECT_TRUE(SameFileName("TALVIDRA.INI", "talvidra.ini"));
    EXPECT_FALSE(SameFileName("TALVIDRA.INI", "TALVIDRA.IN"));
    EXPECT_FALSE(SameFileName("TALVIDRA.IN", "TALVIDRA.INI"));
    EXPECT_FALSE(SameFileName("TALVIDR\xC4.INI", "TALVIDR\xE4.INI"));
    EXPECT_TRUE(SameFileName("", ""));
}

TEST(ModuleFiles, PlanReplacesNamesTheKitBringsAndKeepsTheOthers)
{
    const ModuleFileList kit = ListOf({{"TALVIDRA.EXE", 808016}, {"talvidra.hlp", 10}});
    const ModuleFileList installed =
        ListOf({{"TALVIDRA.INI", 12}, {"talvidra.exe", 800000}, {"TALVIDRA.LOG", 1}});
    ASSERT_STREQ("talvidra.exe", installed.files[0].name);
    PatchPlan plan;
    PlanPatch(&kit, &installed, &plan);
    EXPECT_EQ(0, plan.installed[0]);
    EXPECT_EQ(NOT_INSTALLED, plan.installed[1]);
    EXPECT_FALSE(plan.kept[0]);
    EXPECT_TRUE(plan.kept[1]);
    EXPECT_TRUE(plan.kept[2]);
}

TEST(ModuleFiles, ListsAreBoundedAndSayWhichBoundWasMet)
{
    ModuleFileList list = {};
    for (int i = 0; i < MODULE_FILES_MAX; ++i)
        AddModuleFile(&list, ("TALVID" + std::to_string(i)).c_str(), 1);
    EXPECT_FALSE(list.tooMany);
    AddModuleFile(&list, "TALVIDXX", 1);
    EXPECT_TRUE(list.tooMany);
    EXPECT_FALSE(list.nameTooLong);
    EXPECT_EQ((size_t)MODULE_FILES_MAX, list.count);

    ModuleFileList names = {};
    AddModuleFile(&names, std::string(MODULE_NAME_SIZE - 1, 't').c_str(), 1);
    EXPECT_FALSE(names.nameTooLong);
    AddModuleFile(&names, std::string(MODULE_NAME_SIZE, 't').c_str(), 1);
    EXPECT_TRUE(names.nameTooLong);
    EXPECT_FALSE(names.tooMany);
    EXPECT_EQ(1u, names.count);
}

// The order of the names without regard to letter case, whatever order the
// system lists them in; two names that differ only in case stand side by
// side, in the order they came, and are found as twins.
TEST(ModuleFiles, ListsKeepTheOrderOfTheNamesAndFindCaseTwins)
{
    const ModuleFileList list = ListOf({{"talvidra.hlp", 1}, {"TALVIDRA.EXE", 2}, {"TALVID", 3},
                                        {"talvidra.exe", 4}, {"TALVIDRA.INI", 5}});
    ASSERT_EQ(5u, list.count);
    const char *const order[] = {"TALVID", "TALVIDRA.EXE", "talvidra.exe", "talvidra.hlp",
                                 "TALVIDRA.INI"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(order[i], list.files[i].name) << i;
    }
    EXPECT_EQ(4u, list.files[2].size);
    size_t first = 0, second = 0;
    ASSERT_TRUE(FindCaseTwins(&list, &first, &second));
    EXPECT_EQ(1u, first);
    EXPECT_EQ(2u, second);

    const ModuleFileList apart = ListOf({{"TALVIDRA.EXE", 1}, {"TALVIDRA.EX", 1},
                                         {"TALVIDRA.EXE2", 1}, {"TALVIDR\xC4.EXE", 1},
                                         {"TALVIDR\xE4.EXE", 1}});
    EXPECT_FALSE(FindCaseTwins(&apart, &first, &second));
    const ModuleFileList lastTwo = ListOf({{"TALVIDRA.A", 1}, {"talvidra.b", 1}, {"TALVIDRA.B", 1}});
    ASSERT_TRUE(FindCaseTwins(&lastTwo, &first, &second));
    EXPECT_EQ(1u, first);
    EXPECT_EQ(2u, second);
}

TEST(ModuleFiles, RoomCountsWholeClusters)
{
    const ModuleFileList kit = ListOf({{"TALVIDRA.EXE", 808016}, {"talvidra.hlp", 0},
                                       {"TALVIDRA.INI", 4096}, {"TALVIDRA.TXT", 1}});
    EXPECT_EQ(808016ull + 4096 + 1, RoomNeeded(&kit, 0));
    EXPECT_EQ(808016ull + 4096 + 1, RoomNeeded(&kit, 1));
    EXPECT_EQ(811008ull + 4096 + 4096, RoomNeeded(&kit, 4096));
    const ModuleFileList big = ListOf({{"TALVIDRA.EXE", 5000000000ull}});
    EXPECT_EQ(5000003584ull, RoomNeeded(&big, 32768));
}

} // namespace
