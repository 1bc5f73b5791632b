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
    PatchPlan plan;
    PlanPatch(&kit, &installed, &plan);
    EXPECT_EQ(1, plan.installed[0]);
    EXPECT_EQ(NOT_INSTALLED, plan.installed[1]);
    EXPECT_TRUE(plan.kept[0]);
    EXPECT_FALSE(plan.kept[1]);
    EXPECT_TRUE(plan.kept[2]);
}

TEST(ModuleFiles, ListsAreBoundedAndSayWhenTheyOverflow)
{
    ModuleFileList list = {};
    for (int i = 0; i < MODULE_FILES_MAX; ++i)
        AddModuleFile(&list, ("TALVID" + std::to_string(i)).c_str(), 1);
    EXPECT_FALSE(list.overflow);
    AddModuleFile(&list, "TALVIDXX", 1);
    EXPECT_TRUE(list.overflow);
    EXPECT_EQ((size_t)MODULE_FILES_MAX, list.count);

    ModuleFileList names = {};
    AddModuleFile(&names, std::string(MODULE_NAME_SIZE - 1, 't').c_str(), 1);
    EXPECT_FALSE(names.overflow);
    AddModuleFile(&names, std::string(MODULE_NAME_SIZE, 't').c_str(), 1);
    EXPECT_TRUE(names.overflow);
    EXPECT_EQ(1u, names.count);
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
