/* launch_host_handle_test.cpp - the host handle W of a text-list launch. A W
 * that the message calls broadcast to (HWND_BROADCAST, and HWND_TOPMOST as
 * well) or that names no window is refused with the box and the exit code
 * that a command line not understood gets, and nothing reaches any window; a W that names a
 * window is taken whatever the window's class. A top-level edit window of
 * the test (another program, seen from the module) shows whether report
 * text went astray. */
#include "launch_fixture.h"

using namespace testhost;

namespace {

/* The handle of a window that existed and is gone. */
std::string HandleOfDestroyedWindow()
{
    HWND window = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    char text[16];
    wsprintfA(text, "%08lX", (unsigned long)(UINT_PTR)window);
    DestroyWindow(window);
    return text;
}

enum class HandleOf { Text, DestroyedWindow, HostControl };

struct HandleCase {
    const char *name;
    HandleOf handle;
    const char *text;         /* the W for HandleOf::Text */
    HostListKind hostKind;    /* the host's control for HandleOf::HostControl */
    bool refused;
};

const HandleCase kHandleCases[] = {
    {"Broadcast", HandleOf::Text, "0000FFFF", HostListKind::Child, true},
    {"TopmostHandleBroadcastsToo", HandleOf::Text, "FFFFFFFF", HostListKind::Child, true},
    {"NoSuchHandle", HandleOf::Text, "7FFF0000", HostListKind::Child, true},
    {"DestroyedWindow", HandleOf::DestroyedWindow, "", HostListKind::Child, true},
    {"ChildEdit", HandleOf::HostControl, "", HostListKind::Child, false},
    {"TopLevelEdit", HandleOf::HostControl, "", HostListKind::TopLevel, false},
    {"EditOfAnotherClassName", HandleOf::HostControl, "", HostListKind::Superclassed, false},
};

void PrintTo(const HandleCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchHandleTest : public LaunchTest, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(LaunchHandleTest, RefusedOrReported)
{
    const HandleCase &c = GetParam();
    HostList bystander(HostListKind::TopLevel);
    HostList host(c.hostKind);
    std::string w = c.text;
    if (c.handle == HandleOf::DestroyedWindow)
        w = HandleOfDestroyedWindow();
    else if (c.handle == HandleOf::HostControl)
        w = host.HandleText();
    std::vector<std::string> before = FolderEntries(dir_.folder);

    RunResult run = testhost::Run(LaunchWith("W=" + w + " X=0 Y=0 X2=0 Y2=0 A=0"));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(c.refused ? 3u : 0u, run.exitCode);
    EXPECT_EQ("", bystander.Text()) << "report text reached another program's edit window";
    EXPECT_EQ(before, FolderEntries(dir_.folder)) << "nothing is written";
    if (c.refused) {
        ASSERT_EQ(1u, run.boxes.size()) << "W=" << w;
        EXPECT_TRUE(IsRefusalBox(run.boxes[0], kEnglishRefusal));
        EXPECT_EQ("", host.Text());
    } else {
        EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
        EXPECT_EQ(0u, host.Text().find("\r\n SMART INFORMATION")) << host.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Handles, LaunchHandleTest, ::testing::ValuesIn(kHandleCases),
                         [](const ::testing::TestParamInfo<HandleCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
