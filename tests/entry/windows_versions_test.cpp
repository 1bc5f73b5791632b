/* windows_versions_test.cpp - the real module (bin/TALVIDRA.EXE, the real
 * driver calls) in a host-list run under each Windows version Wine can play.
 * Wine takes the version the program sees from the value "Version" of
 * HKCU\Software\Wine\AppDefaults\TALVIDRA.EXE (for this program only), which
 * the test sets before each run and puts back afterwards. A version of the
 * 9x family takes the 9x path: the detection-capabilities heading, then the
 * SMART driver \\.\smartvsd, which Wine lacks; an NT version opens
 * \\.\PhysicalDrive0 and up, which Wine does not serve either. Both end with
 * the explanation of a machine without a SMART device. */
#include "launch_fixture.h"

#include <string>

using namespace testhost;

namespace {

const char kAppDefaultsKey[] = "Software\\Wine\\AppDefaults\\TALVIDRA.EXE";

/* Sets the Version value of the module's AppDefaults key, and at destruction
 * puts back the value it replaced (or removes it, and the key if it made it). */
class WineVersionOfModule {
public:
    explicit WineVersionOfModule(const char *version)
    {
        DWORD disposition = 0;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kAppDefaultsKey, 0, NULL, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, NULL, &key_, &disposition) !=
            ERROR_SUCCESS) {
            key_ = NULL;
            return;
        }
        createdKey_ = disposition == REG_CREATED_NEW_KEY;
        char old[64];
        DWORD size = sizeof old;
        DWORD type = 0;
        if (RegQueryValueExA(key_, "Version", NULL, &type, (BYTE *)old, &size) == ERROR_SUCCESS &&
            type == REG_SZ && size > 0) {
            hadValue_ = true;
            old_.assign(old, size - 1);
        }
        set_ = RegSetValueExA(key_, "Version", 0, REG_SZ, (const BYTE *)version,
                              (DWORD)lstrlenA(version) + 1) == ERROR_SUCCESS;
    }
    ~WineVersionOfModule()
    {
        if (!key_)
            return;
        if (hadValue_)
            RegSetValueExA(key_, "Version", 0, REG_SZ, (const BYTE *)old_.c_str(),
                           (DWORD)old_.size() + 1);
        else
            RegDeleteValueA(key_, "Version");
        RegCloseKey(key_);
        if (createdKey_)
            RegDeleteKeyA(HKEY_CURRENT_USER, kAppDefaultsKey);
    }
    WineVersionOfModule(const WineVersionOfModule &) = delete;
    WineVersionOfModule &operator=(const WineVersionOfModule &) = delete;

    bool set() const { return set_; }

private:
    HKEY key_ = NULL;
    bool createdKey_ = false;
    bool hadValue_ = false;
    bool set_ = false;
    std::string old_;
};

struct VersionCase {
    const char *version;  /* the Wine name of the Windows version */
    bool nineX;           /* of the Windows 95/98/Me family */
};

const VersionCase kVersions[] = {
    {"win95", true}, {"win98", true}, {"winme", true},  {"nt40", false},
    {"win2k", false}, {"winxp", false}, {"win7", false}, {"win10", false},
};

void PrintTo(const VersionCase &c, std::ostream *out)
{
    *out << c.version;
}

class WindowsVersionTest : public LaunchTest, public ::testing::WithParamInterface<VersionCase> {
protected:
    void SetUp() override
    {
        testhost::RemoveLanguage();
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVIDRA_REAL_EXE, &dir_));
    }

    /* A heading of the text list: a line in capitals between blank lines. */
    std::string Heading(UINT id) const
    {
        std::string text = ModuleText(id);
        CharUpperBuffA(&text[0], (DWORD)text.size());
        return "\r\n" + text + "\r\n\r\n";
    }
    /* What the list holds for a machine without a SMART device. */
    std::string Explanation() const
    {
        std::string text;
        for (UINT id : {3200u, 3201u, 3202u, 3203u, 3204u, 3205u, 3206u, 3207u, 3059u})
            text += ModuleText(id);
        return text;
    }
};

TEST_P(WindowsVersionTest, HostListRunTakesTheFamilyPath)
{
    WineVersionOfModule version(GetParam().version);
    ASSERT_TRUE(version.set()) << "cannot set the Wine version " << GetParam().version;
    HostList list;

    RunResult run = testhost::Run(LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0"));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    std::string expected = Heading(3050);
    if (GetParam().nineX)
        expected += Heading(3058);
    expected += Explanation();
    EXPECT_EQ(expected, list.Text());
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsVersionTest, ::testing::ValuesIn(kVersions),
                         [](const ::testing::TestParamInfo<VersionCase> &info) {
                             return std::string(info.param.version);
                         });

} // namespace
