// The version resource of the built programs, read back from them as
// Windows reads it (GetFileVersionInfoA and VerQueryValueA, as the file's
// properties show it). The module and the capture program are checked in
// both builds: the simulated-driver programs link the same resources. Their
// application manifests are read on the build machine
// (talvidra_manifest_test in this folder's CMakeLists.txt).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "program_version.h"
#include "test_paths.h"

namespace {

struct Program {
    const char *label;  // test name
    const char *path;
    const char *fileName;  // OriginalFilename and InternalName
    const char *description;
};

const Program kPrograms[] = {
    {"Module", TALVIDRA_REAL_EXE, "TALVIDRA.EXE",
     "SMART drive report module of Brindmoor For Windows"},
    {"SimulatedDriverModule", TALVIDRA_SIM_EXE, "TALVIDRA.EXE",
     "SMART drive report module of Brindmoor For Windows"},
    {"PatchInstaller", TALVPTCH_EXE, "TALVPTCH.EXE",
     "Patch installer of the Brindmoor For Windows SMART drive report module"},
    {"Capture", TALVCAPT_REAL_EXE, "TALVCAPT.EXE",
     "Drive capture of the Brindmoor For Windows SMART drive report module, for support"},
    {"SimulatedDriverCapture", TALVCAPT_SIM_EXE, "TALVCAPT.EXE",
     "Drive capture of the Brindmoor For Windows SMART drive report module, for support"},
};

void PrintTo(const Program &program, std::ostream *out) { *out << program.label; }

// The copyright line of the English About box text: its second line.
std::string AboutCopyrightLine()
{
    HMODULE module = LoadLibraryExA(TALVIDRA_REAL_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return "<cannot load the module>";
    char text[500];
    const int n = LoadStringA(module, 3958, text, sizeof text);
    FreeLibrary(module);
    const std::string about(text, n > 0 ? n : 0);
    const size_t first = about.find('\n');
    const size_t second = first == std::string::npos ? first : about.find('\n', first + 1);
    return second == std::string::npos ? "<no three-line About text>"
                                       : about.substr(first + 1, second - first - 1);
}

class ProgramInfo : public testing::TestWithParam<Program> {
protected:
    void SetUp() override
    {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(GetParam().path, &ignored);
        ASSERT_NE(0u, size) << GetParam().path << ": no version resource, error "
                            << GetLastError();
        versionBlock_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(GetParam().path, 0, size, versionBlock_.data()));
    }

    // A value of the English (United States), code page 1252 string table.
    std::string VersionString(const char *key) const
    {
        const std::string subBlock = std::string("\\StringFileInfo\\040904E4\\") + key;
        void *value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(versionBlock_.data(), subBlock.c_str(), &value, &length) || !value)
            return std::string("<no ") + key + ">";
        const char *text = static_cast<const char *>(value);
        return std::string(text, strnlen(text, length));
    }

    std::vector<char> versionBlock_;
};

TEST_P(ProgramInfo, FixedVersionCarriesTheProjectVersion)
{
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(versionBlock_.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(0xFEEF04BDu, fixed->dwSignature);
    const DWORD high = MAKELONG(PROGRAM_VERSION_MINOR, PROGRAM_VERSION_MAJOR);
    const DWORD low = MAKELONG(PROGRAM_VERSION_REVISION, PROGRAM_VERSION_BUILD);
    EXPECT_EQ(high, fixed->dwFileVersionMS);
    EXPECT_EQ(low, fixed->dwFileVersionLS);
    EXPECT_EQ(high, fixed->dwProductVersionMS);
    EXPECT_EQ(low, fixed->dwProductVersionLS);
    EXPECT_EQ(0u, fixed->dwFileFlags & fixed->dwFileFlagsMask) << "no debug, pre-release or patched flag";
    EXPECT_EQ((DWORD)VOS__WINDOWS32, fixed->dwFileOS) << "32-bit Windows, 9x and NT alike";
    EXPECT_EQ((DWORD)VFT_APP, fixed->dwFileType);
}

TEST_P(ProgramInfo, OneTranslationEnglishUnitedStatesAnsi)
{
    WORD *pairs = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(versionBlock_.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void **>(&pairs), &length));
    ASSERT_EQ(4u, length) << "one language and code page pair";
    EXPECT_EQ(0x0409, pairs[0]);
    EXPECT_EQ(1252, pairs[1]);
}

TEST_P(ProgramInfo, VersionStringsAsTheFilePropertiesShowThem)
{
    const Program &p = GetParam();
    const struct {
        const char *key;
        std::string expected;
    } kStrings[] = {
        {"CompanyName", "The TALVIDRA team"},
        {"FileDescription", p.description},
        {"FileVersion", PROGRAM_VERSION_TEXT},
        {"InternalName", p.fileName},
        {"LegalCopyright", "Copyright (C) 2026 the TALVIDRA team"},
        {"OriginalFilename", p.fileName},
        {"ProductName", "Brindmoor For Windows"},
        {"ProductVersion", PROGRAM_VERSION_TEXT},
    };
    for (const auto &s : kStrings)
        EXPECT_EQ(s.expected, VersionString(s.key)) << s.key;

    const std::string version = std::to_string(PROGRAM_VERSION_MAJOR) + "." +
                                std::to_string(PROGRAM_VERSION_MINOR) + "." +
                                std::to_string(PROGRAM_VERSION_BUILD) + "." +
                                std::to_string(PROGRAM_VERSION_REVISION);
    EXPECT_EQ(version, VersionString("FileVersion")) << "the text and the numbers agree";
}

TEST_P(ProgramInfo, CopyrightAsTheAboutBoxSaysIt)
{
    EXPECT_EQ(AboutCopyrightLine(), VersionString("LegalCopyright"));
}

INSTANTIATE_TEST_SUITE_P(Built, ProgramInfo, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program> &info) {
                             return std::string(info.param.label);
                         });

} // namespace
