// What a run makes of the files an earlier, stopped run left: which it
// takes as its own (only plain files of one name with its owner, empty
// where it leaves them empty), and whether it puts the old files back or
// finishes. Links of every kind and other owners cannot all be made under
// Wine, so each is a row here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leftovers.h"

namespace {

struct OwnCase {
    const char *name;
    FileFacts facts;
    WorkRole role;
    bool probeOwnerKnown;
    bool own;
};

void PrintTo(const OwnCase &c, std::ostream *out) { *out << c.name; }

class OwnWorkFile : public testing::TestWithParam<OwnCase> {};

TEST_P(OwnWorkFile, OnlyWhatARunMakesIsItsOwn)
{
    const OwnCase &c = GetParam();
    EXPECT_EQ(c.own, IsOwnWorkFile(&c.facts, c.role, c.probeOwnerKnown));
}

//                       folder reparse links size owner same
const FileFacts kPlain = {false, false, 1, 5, true, true};
const FileFacts kEmpty = {false, false, 1, 0, true, true};

FileFacts With(FileFacts facts, void (*change)(FileFacts *))
{
    change(&facts);
    return facts;
}

INSTANTIATE_TEST_SUITE_P(
    Patch, OwnWorkFile,
    testing::Values(
        OwnCase{"PlainOldFile", kPlain, WORK_OLD, true, true},
        OwnCase{"PlainNewCopy", kPlain, WORK_NEW, true, true},
        OwnCase{"EmptyMark", kEmpty, WORK_MARK, true, true},
        OwnCase{"EmptyProbe", kEmpty, WORK_PROBE, true, true},
        OwnCase{"MarkWithBytes", kPlain, WORK_MARK, true, false},
        OwnCase{"ProbeWithBytes", kPlain, WORK_PROBE, true, false},
        OwnCase{"Folder", With(kPlain, [](FileFacts *f) { f->folder = true; }), WORK_OLD, true, false},
        OwnCase{"SymbolicLinkOrJunction", With(kPlain, [](FileFacts *f) { f->reparsePoint = true; }),
                WORK_OLD, true, false},
        OwnCase{"HardLinkToAnotherFile", With(kPlain, [](FileFacts *f) { f->links = 2; }), WORK_OLD,
                true, false},
        OwnCase{"LinksNotKnown", With(kPlain, [](FileFacts *f) { f->links = 0; }), WORK_NEW, true,
                false},
        OwnCase{"AnotherOwner", With(kPlain, [](FileFacts *f) { f->sameOwner = false; }), WORK_OLD,
                true, false},
        // Where the system keeps no owners (Windows 95, FAT), none is asked.
        OwnCase{"NoOwnersKept", With(kPlain, [](FileFacts *f) { f->ownerKnown = f->sameOwner = false; }),
                WORK_OLD, false, true},
        OwnCase{"OwnerOnlyOfTheLeftover", kPlain, WORK_OLD, false, false},
        OwnCase{"OwnerOnlyOfTheProbe",
                With(kPlain, [](FileFacts *f) { f->ownerKnown = f->sameOwner = false; }), WORK_OLD,
                true, false}),
    [](const testing::TestParamInfo<OwnCase> &info) { return std::string(info.param.name); });

struct RecoveryCase {
    const char *name;
    std::vector<std::string> entries; // own unless they begin with '!'
    Recovery recovery;
    std::vector<std::string> work;    // name:NOM, in order (N new, O old, M mark)
    size_t foreign;
};

void PrintTo(const RecoveryCase &c, std::ostream *out) { *out << c.name; }

class ChoosingRecovery : public testing::TestWithParam<RecoveryCase> {};

std::string Flags(const WorkFile &file)
{
    return std::string(file.name) + ":" + (file.hasNew ? "N" : "") + (file.hasOld ? "O" : "") +
           (file.hasMark ? "M" : "");
}

TEST_P(ChoosingRecovery, PutsBackUntilTheLastNewFileWasInPlace)
{
    const RecoveryCase &c = GetParam();
    static Leftovers found;
    static WorkFiles work;
    found.count = 0;
    found.tooMany = false;
    for (const std::string &entry : c.entries) {
        const bool own = entry[0] != '!';
        AddLeftover(&found, entry.c_str() + (own ? 0 : 1), own);
    }
    size_t foreign = 99;
    EXPECT_EQ(c.recovery, ChooseRecovery(&found, &work, &foreign));
    if (c.recovery == RECOVERY_FOREIGN) {
        EXPECT_EQ(c.foreign, foreign);
        return;
    }
    std::vector<std::string> flags;
    for (size_t i = 0; i < work.count; ++i)
        flags.push_back(Flags(work.files[i]));
    EXPECT_EQ(c.work, flags);
}

INSTANTIATE_TEST_SUITE_P(
    Patch, ChoosingRecovery,
    testing::Values(
        RecoveryCase{"Nothing", {}, RECOVERY_NONE, {}, 0},
        RecoveryCase{"CopyCutShort", {"~TVPN.TALVIDRA.EXE"}, RECOVERY_UNDO, {"TALVIDRA.EXE:N"}, 0},
        RecoveryCase{"StoppedBetweenTheRenames",
                     {"~TVPO.TALVIDRA.EXE", "~TVPN.talvidra.hlp", "~TVPN.TALVIDRA.EXE"},
                     RECOVERY_UNDO, {"TALVIDRA.EXE:NO", "talvidra.hlp:N"}, 0},
        RecoveryCase{"OneNewCopyLeftOfTwo",
                     {"~TVPM.talvidra.hlp", "~TVPO.TALVIDRA.EXE", "~TVPN.talvidra.hlp"},
                     RECOVERY_UNDO, {"TALVIDRA.EXE:O", "talvidra.hlp:NM"}, 0},
        RecoveryCase{"EveryNewFileInPlace", {"~TVPM.talvidra.hlp", "~TVPO.TALVIDRA.EXE"},
                     RECOVERY_FINISH, {"TALVIDRA.EXE:O", "talvidra.hlp:M"}, 0},
        RecoveryCase{"OnlyAProbe", {"~TVPP000.TMP"}, RECOVERY_FINISH, {}, 0},
        // Work names in any letter case are of one module file.
        RecoveryCase{"SpellingsOfOneFile", {"~tvpo.talvidra.exe", "~TVPN.TALVIDRA.EXE"},
                     RECOVERY_UNDO, {"TALVIDRA.EXE:NO"}, 0},
        // Sorted by name, the entries of a case below count from 0.
        RecoveryCase{"NotItsOwn", {"~TVPN.TALVIDRA.EXE", "!~TVPO.TALVIDRA.EXE"}, RECOVERY_FOREIGN,
                     {}, 1},
        RecoveryCase{"OwnProbeButForeignOldFile", {"!~TVPO.TALVIDRA.EXE", "~TVPP001.TMP"},
                     RECOVERY_FOREIGN, {}, 0},
        RecoveryCase{"TwoOldFilesForOneName", {"~TVPO.TALVIDRA.EXE", "~TVPO.talvidra.exe"},
                     RECOVERY_FOREIGN, {}, 1},
        RecoveryCase{"MarkBesideAnOldFile", {"~TVPM.TALVIDRA.EXE", "~TVPO.TALVIDRA.EXE"},
                     RECOVERY_FOREIGN, {}, 1}),
    [](const testing::TestParamInfo<RecoveryCase> &info) { return std::string(info.param.name); });

TEST(ChoosingRecovery, MoreThanARunLeavesIsRefused)
{
    static Leftovers found;
    static WorkFiles work;
    found.count = 0;
    found.tooMany = false;
    for (int i = 0; i < LEFTOVERS_MAX; ++i)
        AddLeftover(&found, ("~TVPN.TALVID" + std::to_string(i)).c_str(), true);
    size_t foreign = 0;
    // More module files than a kit holds.
    EXPECT_EQ(RECOVERY_TOO_MANY, ChooseRecovery(&found, &work, &foreign));
    EXPECT_FALSE(found.tooMany);
    AddLeftover(&found, "~TVPP000.TMP", true);
    EXPECT_TRUE(found.tooMany);
    EXPECT_EQ((size_t)LEFTOVERS_MAX, found.count);
    EXPECT_EQ(RECOVERY_TOO_MANY, ChooseRecovery(&found, &work, &foreign));

    found.count = 0;
    found.tooMany = false;
    for (int i = 0; i < MODULE_FILES_MAX; ++i) {
        const std::string name = "TALVID" + std::to_string(i);
        AddLeftover(&found, ("~TVPN." + name).c_str(), true);
        AddLeftover(&found, ("~TVPO." + name).c_str(), true);
    }
    EXPECT_EQ(RECOVERY_UNDO, ChooseRecovery(&found, &work, &foreign));
    EXPECT_EQ((size_t)MODULE_FILES_MAX, work.count);
}

} // namespace
