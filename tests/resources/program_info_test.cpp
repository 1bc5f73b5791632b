// What Windows reads about the built programs, read back from them as
// Windows reads it: the version resource (GetFileVersionInfoA and
// VerQueryValueA, as the file's properties show it) and the application
// manifest (resource type 24, id 1), which must be well-formed XML and ask
// for each program's execution level and the Windows versions it was made
// for. The module and the capture program are checked in both builds: the
// simulated-driver programs link the same resources.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "program_version.h"
#include "test_paths.h"
#include "xml_tree.h"

namespace {

const char kAsmV1[] = "urn:schemas-microsoft-com:asm.v1";
const char kAsmV3[] = "urn:schemas-microsoft-com:asm.v3";
const char kCompatibility[] = "urn:schemas-microsoft-com:compatibility.v1";

struct Program {
    const char *label;  // test name
    const char *path;
    const char *moduleName;  // the manifest's assembly name after "Brindmoor."
    const char *fileName;  // OriginalFilename and InternalName
    const char *description;
    const char *executionLevel;
};

const Program kPrograms[] = {
    {"Module", TALVIDRA_REAL_EXE, "TALVIDRA", "TALVIDRA.EXE",
     "SMART drive report module of Brindmoor For Windows", "asInvoker"},
    {"SimulatedDriverModule", TALVIDRA_SIM_EXE, "TALVIDRA", "TALVIDRA.EXE",
     "SMART drive report module of Brindmoor For Windows", "asInvoker"},
    {"PatchInstaller", TALVPTCH_EXE, "TALVPTCH", "TALVPTCH.EXE",
     "Patch installer of the Brindmoor For Windows SMART drive report module",
     "requireAdministrator"},
    {"Capture", TALVCAPT_REAL_EXE, "TALVCAPT", "TALVCAPT.EXE",
     "Drive capture of the Brindmoor For Windows SMART drive report module, for support",
     "asInvoker"},
    {"SimulatedDriverCapture", TALVCAPT_SIM_EXE, "TALVCAPT", "TALVCAPT.EXE",
     "Drive capture of the Brindmoor For Windows SMART drive report module, for support",
     "asInvoker"},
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

    // The manifest as the loader finds it; empty when there is none.
    static std::string Manifest(const char *path, std::set<UINT> *ids)
    {
        HMODULE module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module)
            return std::string();
        EnumResourceNamesA(module, MAKEINTRESOURCEA(24), CollectId, reinterpret_cast<LONG_PTR>(ids));
        std::string text;
        HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
        HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
        const char *data = loaded ? static_cast<const char *>(LockResource(loaded)) : nullptr;
        if (data)
            text.assign(data, SizeofResource(module, resource));
        FreeLibrary(module);
        return text;
    }
    static BOOL CALLBACK CollectId(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids)
    {
        reinterpret_cast<std::set<UINT> *>(ids)->insert(IS_INTRESOURCE(name) ? LOWORD(name) : 0);
        return TRUE;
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

// The one child of parent with this name in this namespace.
const XmlElement *OnlyChild(const XmlElement &parent, const char *nameSpace, const char *name)
{
    const XmlElement *found = nullptr;
    int count = 0;
    for (const XmlElement &child : parent.children) {
        if (child.nameSpace == nameSpace && child.localName == name) {
            found = &child;
            ++count;
        }
    }
    if (count != 1) {
        ADD_FAILURE() << parent.localName << " has " << count << " " << name << " in " << nameSpace;
        return nullptr;
    }
    return found;
}

// How many elements of this local name the tree holds, in any namespace.
int CountNamed(const XmlElement &element, const char *name)
{
    int count = element.localName == name ? 1 : 0;
    for (const XmlElement &child : element.children)
        count += CountNamed(child, name);
    return count;
}

std::string AttributeOf(const XmlElement *element, const char *name)
{
    const std::string *value = element ? element->Attribute(name) : nullptr;
    return value ? *value : std::string("<no ") + name + ">";
}

TEST_P(ProgramInfo, ManifestAsksForTheRightsAndTheWindowsVersions)
{
    const Program &p = GetParam();
    std::set<UINT> ids;
    const std::string manifest = Manifest(p.path, &ids);
    ASSERT_FALSE(manifest.empty()) << p.path << ": no manifest resource 1";
    EXPECT_EQ(std::set<UINT>{1}, ids) << "one manifest, the one a program's loader reads";

    XmlElement root;
    std::string error;
    ASSERT_TRUE(ParseXml(manifest, &root, &error)) << error << "\n" << manifest;

    EXPECT_EQ(kAsmV1, root.nameSpace);
    EXPECT_EQ("assembly", root.localName);
    EXPECT_EQ("1.0", AttributeOf(&root, "manifestVersion"));

    const XmlElement *identity = OnlyChild(root, kAsmV1, "assemblyIdentity");
    EXPECT_EQ("win32", AttributeOf(identity, "type"));
    EXPECT_EQ(std::string("Brindmoor.") + p.moduleName, AttributeOf(identity, "name"));
    EXPECT_EQ(PROGRAM_VERSION_TEXT, AttributeOf(identity, "version"));
    EXPECT_EQ("x86", AttributeOf(identity, "processorArchitecture"));

    const XmlElement *trust = OnlyChild(root, kAsmV3, "trustInfo");
    const XmlElement *security = trust ? OnlyChild(*trust, kAsmV3, "security") : nullptr;
    const XmlElement *privileges =
        security ? OnlyChild(*security, kAsmV3, "requestedPrivileges") : nullptr;
    const XmlElement *level =
        privileges ? OnlyChild(*privileges, kAsmV3, "requestedExecutionLevel") : nullptr;
    EXPECT_EQ(p.executionLevel, AttributeOf(level, "level"));
    EXPECT_EQ("false", AttributeOf(level, "uiAccess"));
    EXPECT_EQ(1, CountNamed(root, "requestedExecutionLevel"));

    const XmlElement *compatibility = OnlyChild(root, kCompatibility, "compatibility");
    const XmlElement *application =
        compatibility ? OnlyChild(*compatibility, kCompatibility, "application") : nullptr;
    std::vector<std::string> systems;
    if (application) {
        for (const XmlElement &child : application->children) {
            EXPECT_EQ(kCompatibility, child.nameSpace) << child.name;
            EXPECT_EQ("supportedOS", child.localName);
            systems.push_back(AttributeOf(&child, "Id"));
        }
    }
    const std::vector<std::string> kVistaTo11 = {
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Windows Vista
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
    };
    EXPECT_EQ(kVistaTo11, systems);

    // The list font is the stock bitmap font, which does not follow the DPI.
    EXPECT_EQ(0, CountNamed(root, "dpiAware"));
    EXPECT_EQ(0, CountNamed(root, "dpiAwareness"));
}

INSTANTIATE_TEST_SUITE_P(Built, ProgramInfo, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program> &info) {
                             return std::string(info.param.label);
                         });

} // namespace
