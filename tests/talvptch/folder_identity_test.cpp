// The own-folder decision from what the system answered: only a clear
// "another folder" lets the patch go on. The cases where the folders cannot
// be compared or the probe cannot be removed do not happen under Wine, so
// the decision is a plain function and each answer a row here.
#include <gtest/gtest.h>

#include <string>

#include "folder_identity.h"

namespace {

struct IdentityCase {
    const char *name;
    ProbeSighting probe;
    FolderForms forms;
    FolderMatch match;
};

void PrintTo(const IdentityCase &c, std::ostream *out) { *out << c.name; }

class FolderIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(FolderIdentity, JudgesWhatTheSystemAnswered)
{
    const IdentityCase &c = GetParam();
    EXPECT_EQ(c.match, JudgeFolders(&c.probe, &c.forms));
    const char *reason = "";
    const bool goOn = MayPatchFolder(c.match, &reason);
    EXPECT_EQ(c.match == FOLDERS_DIFFERENT, goOn);
    EXPECT_STREQ(c.match == FOLDERS_DIFFERENT ? ""
                 : c.match == FOLDERS_SAME    ? "this program lies in the Brindmoor directory"
                                              : "the Brindmoor directory cannot be located",
                 reason);
}

//                          made   named  found  removed still
const ProbeSighting kNoProbe = {false, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Patch, FolderIdentity,
    testing::Values(
        IdentityCase{"ProbeSeenThereAndGoneWithIt", {true, true, true, true, false}, {}, FOLDERS_SAME},
        IdentityCase{"ProbeNotSeenThere", {true, true, false, true, false}, {}, FOLDERS_DIFFERENT},
        // A file of the probe's name was there already and stays.
        IdentityCase{"NameThereBeforeAndAfter", {true, true, true, true, true}, {}, FOLDERS_DIFFERENT},
        IdentityCase{"ProbeNotRemovedThoughSeen", {true, true, true, false, true}, {}, FOLDERS_UNRESOLVED},
        IdentityCase{"ProbeNotRemovedNotSeen", {true, true, false, false, false}, {}, FOLDERS_UNRESOLVED},
        IdentityCase{"ProbeNameDoesNotFitThere", {true, false, false, true, false}, {}, FOLDERS_UNRESOLVED},
        // Without a probe (a kit on a CD) the resolved forms decide.
        IdentityCase{"NoProbeFormsEqual", kNoProbe, {true, true}, FOLDERS_SAME},
        IdentityCase{"NoProbeFormsDiffer", kNoProbe, {true, false}, FOLDERS_DIFFERENT},
        IdentityCase{"NoProbeFormsNotFound", kNoProbe, {false, false}, FOLDERS_UNRESOLVED},
        // What the probe fields say is not read without a probe.
        IdentityCase{"NoProbeFieldsIgnored", {false, true, true, true, false}, {false, false},
                     FOLDERS_UNRESOLVED}),
    [](const testing::TestParamInfo<IdentityCase> &info) { return std::string(info.param.name); });

} // namespace
