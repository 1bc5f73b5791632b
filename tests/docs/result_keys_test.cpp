/* result_keys_test.cpp - the INI result keys the module writes on the
 * sample machines (the .ini files of examples/machines, with the sample
 * mark-up) against the reference: every key format, its drive and attribute
 * numbers turned back into %i, is named in a code span somewhere in docs/,
 * and the key index of ini-results.md is, in alphabetical order, exactly
 * those formats. */
#include <algorithm>
#include <set>

#include "reference_fixture.h"

namespace {

const char kKeyIndexHeading[] = "## Key index";

TEST_F(ReferenceDrift, ResultKeyFormatsOfTheSampleMachines)
{
    std::map<std::string, std::string> written;
    ASSERT_TRUE(ResultKeyFormats(&written));
    Unnamed unnamed(reference_);
    for (const auto &key : written)
        unnamed.Check(key.first, key.second);
    EXPECT_TRUE(unnamed.None("INI result key formats"));
}

TEST_F(ReferenceDrift, KeyIndexIsTheKeysTheModuleWrites)
{
    const std::vector<std::string> index =
        TableWords(PageText("reference/ini-results.md"), kKeyIndexHeading);
    ASSERT_FALSE(index.empty()) << "no table under \"" << kKeyIndexHeading
                                << "\" in ini-results.md";
    EXPECT_TRUE(std::is_sorted(index.begin(), index.end()))
        << "the key index is not in alphabetical order";

    std::map<std::string, std::string> written;
    ASSERT_TRUE(ResultKeyFormats(&written));
    const std::set<std::string> indexed(index.begin(), index.end());
    ::testing::Message unwritten, unindexed;
    bool drift = false;
    for (const std::string &key : indexed) {
        if (!written.count(key)) {
            unwritten << " `" << key << "`";
            drift = true;
        }
    }
    for (const auto &key : written) {
        if (!indexed.count(key.first)) {
            unindexed << " `" << key.first << "` (" << key.second << ")";
            drift = true;
        }
    }
    EXPECT_FALSE(drift) << "the key index of ini-results.md names keys no sample machine "
                           "writes:" << unwritten << "\nand lacks keys the module writes:"
                        << unindexed;
}

} // namespace
