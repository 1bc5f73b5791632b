// Which registry text gives the installation directory: MainExePath first,
// then the two uninstall values, each counting only when it is a non-empty
// text that gives a directory.
#include <gtest/gtest.h>

#include <string.h>

#include "location.h"

namespace {

// field is zero: the copy keeps its terminator.
void Fill(char *field, const char *text)
{
    strncpy(field, text, SYSDIR_TEXT_SIZE - 1);
}

TEST(Location, TriesMainExePathThenTheUninstallValues)
{
    const struct {
        const char *what, *instdir, *progfiles, *brindreg;
        LocationSource source;
        char from; // the field chosen: 'i'nstdir, 'p'rogfiles, 'b'rindreg, '-' none
        const char *directory;
    } cases[] = {
        {"MainExePath only", "C:\\DIAG\\MAIN.EXE", "", "", LOCATION_MAIN_EXE, 'i', "C:\\DIAG"},
        {"MainExePath wins", "C:\\DIAG\\MAIN.EXE", "C:\\U.EXE D:\\A\\U.LOG", "C:\\U.EXE E:\\B\\U.LOG",
         LOCATION_MAIN_EXE, 'i', "C:\\DIAG"},
        {"trailing backslash", "C:\\DIAG\\", "", "", LOCATION_MAIN_EXE, 'i', "C:\\DIAG"},
        {"first uninstall value", "", "C:\\WINDOWS\\UNINST.EXE C:\\DIAG\\UNINST.LOG",
         "C:\\U.EXE E:\\B\\U.LOG", LOCATION_UNINSTALL, 'p', "C:\\DIAG"},
        {"second uninstall value", "", "", "C:\\DIAG\\UNINST.EXE", LOCATION_UNINSTALL, 'b', "C:\\DIAG"},
        {"two blanks", "", "C:\\WINDOWS\\UNINST.EXE -a C:\\DIAG\\X.LOG", "", LOCATION_UNINSTALL, 'p',
         "-a C:\\DIAG"},
        {"no backslash passes over", "MAIN.EXE", "UNINST.EXE", "C:\\DIAG\\UNINST.EXE",
         LOCATION_UNINSTALL, 'b', "C:\\DIAG"},
        {"nothing", "", "", "", LOCATION_NONE, '-', ""},
        {"nothing usable", "MAIN.EXE", "UNINST.EXE C:DIAG", "X", LOCATION_NONE, '-', ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SysDirRecord dirs = {};
        Fill(dirs.instdir, c.instdir);
        Fill(dirs.progfiles, c.progfiles);
        Fill(dirs.brindreg, c.brindreg);
        const Location location = ChooseLocation(&dirs);
        EXPECT_EQ(c.source, location.source);
        EXPECT_STREQ(c.directory, location.directory);
        if (c.from == '-')
            EXPECT_STREQ("", location.value);
        else
            EXPECT_EQ(c.from == 'i' ? dirs.instdir : c.from == 'p' ? dirs.progfiles : dirs.brindreg,
                      location.value);
    }
}

TEST(Location, FieldWithoutTerminatorDoesNotCount)
{
    SysDirRecord dirs = {};
    memset(dirs.instdir, '\\', sizeof dirs.instdir);
    Fill(dirs.progfiles, "C:\\DIAG\\UNINST.EXE");
    const Location location = ChooseLocation(&dirs);
    EXPECT_EQ(LOCATION_UNINSTALL, location.source);
    EXPECT_STREQ("C:\\DIAG", location.directory);
}

} // namespace
