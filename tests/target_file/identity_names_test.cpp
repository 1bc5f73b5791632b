// The lock name of an output file: the same for the same identity, never a
// backslash, never longer than a kernel object name may be, and different
// for long identities that differ only where the name cannot show them; and
// the names of the files beside it.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "target_file/identity_names.h"

namespace {

const std::string kPrefix = "TALVIDRA.OutputFile:";
const size_t kMaxName = OUTPUT_LOCK_NAME_SIZE - 1;

std::string NameOf(const std::string &path)
{
    char name[OUTPUT_LOCK_NAME_SIZE];
    memset(name, 'Z', sizeof name);
    OutputLockName(path.c_str(), name);
    EXPECT_NE(nullptr, memchr(name, '\0', sizeof name)) << "the name is terminated";
    return std::string(name);
}

TEST(OutputLockName, ShortPathIsShownWithSlashes)
{
    const struct {
        const char *path;
        const char *name;
    } cases[] = {
        {"C:\\REPORTS\\OUT.HTM", "C:/REPORTS/OUT.HTM"},
        {"\\\\SERVER\\SHARE\\R.INI", "//SERVER/SHARE/R.INI"},
        {"C:\\", "C:/"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(kPrefix + c.name, NameOf(c.path));
    }
}

TEST(OutputLockName, EveryLengthFitsAndHasNoBackslash)
{
    const size_t wholeLimit = kMaxName - kPrefix.size();
    for (size_t length : {wholeLimit - 1, wholeLimit, wholeLimit + 1, (size_t)259, (size_t)1023}) {
        SCOPED_TRACE(length);
        std::string path = "C:";
        while (path.size() < length)
            path += path.size() % 7 == 0 ? '\\' : (char)('A' + path.size() % 26);
        const std::string name = NameOf(path);
        EXPECT_LE(name.size(), kMaxName);
        EXPECT_EQ(std::string::npos, name.find('\\')) << name;
        EXPECT_EQ(0u, name.find(kPrefix)) << name;
        EXPECT_EQ(name, NameOf(path)) << "the same path gives the same name";
        std::string end = path.substr(path.size() - 40);
        for (char &ch : end)
            if (ch == '\\')
                ch = '/';
        EXPECT_EQ(end, name.substr(name.size() - 40)) << "the name ends with the path's end";
        if (length <= wholeLimit) {
            EXPECT_EQ(kPrefix.size() + length, name.size()) << "a path that fits is kept whole";
        }
    }
}

TEST(OutputLockName, LongPathsThatDifferOnlyAtTheStartGetDifferentNames)
{
    const std::string tail = "\\" + std::string(400, 'T') + "\\REPORT.HTM";
    const std::string first = NameOf("C:\\ONE" + tail);
    const std::string second = NameOf("C:\\TWO" + tail);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), second.size());
}

TEST(OutputSideName, EightThreeLikeNameOfTheIdentity)
{
    char name[OUTPUT_SIDE_NAME_SIZE];
    memset(name, 'Z', sizeof name);
    OutputSideName("V43000000I00000000005188C3\\REPORT.HTM", ".TMP", name);
    const std::string temp = name;
    EXPECT_EQ(23u, temp.size()) << temp;
    EXPECT_EQ(0u, temp.find("~TV")) << temp;
    EXPECT_EQ(19u, temp.find(".TMP")) << temp;
    EXPECT_EQ(std::string::npos, temp.find_first_not_of("~TV0123456789ABCDEF.MP")) << temp;
    OutputSideName("V43000000I00000000005188C3\\REPORT.INI", ".TMP", name);
    EXPECT_NE(temp, name) << "another file, another name";
    OutputSideName("V43000000I00000000005188C3\\REPORT.HTM", ".OLD", name);
    EXPECT_EQ(temp.substr(0, 19) + ".OLD", name);
}

} // namespace
