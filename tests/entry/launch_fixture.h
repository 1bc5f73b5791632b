/* launch_fixture.h - what the launch tests share: a fresh folder with the
 * simulated-driver module and the host's mark-up INI, English as the host's
 * language, and the check of the module's refusal box. No drive set is
 * given, so the module finds no SMART device and its reports stay short. */
#ifndef TALVIDRA_LAUNCH_FIXTURE_H
#define TALVIDRA_LAUNCH_FIXTURE_H

#include "test_host.h"
#include "test_paths.h"

/* A small mark-up INI: the header and footer lines mark an HTML report. */
const char kMarkup[] =
    "[HTMLHeader]\r\n1=<html><body>\r\n"
    "[HTMLFooter]\r\n1=</body></html>\r\n";

/* One NT drive with the simulated driver's default answers: an INI results
 * run then writes keys. */
const char kOneDrive[] = "[PhysicalDrive0]\r\n";

const UINT kRefusalText = 3000;
const char kEnglishRefusal[] =
    "This module is part of Brindmoor For Windows.\nIt can not be executed by itself.";
const UINT kWindowTitle = 3001;

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testhost::RemoveLanguage();
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVIDRA_SIM_EXE, &dir_, nullptr, ProgramCopy()));
        ASSERT_TRUE(testhost::WriteInto(dir_.folder, testhost::kMarkupIni, kMarkup));
    }

    /* How SetUp puts the module into the test's folder. */
    virtual testhost::ProgramCopy ProgramCopy() const { return testhost::ProgramCopy::Copied; }

    std::string InFolder(const char *name) const { return testhost::PathIn(dir_.folder, name); }
    testhost::Launch LaunchWith(const std::string &tail) const
    {
        return testhost::LaunchOf(dir_.program, tail);
    }
    /* The module's text for base id 3000 and more in language L. */
    std::string ModuleText(UINT baseId, int language = 0) const
    {
        return testhost::ProgramString(dir_.program.c_str(), baseId + 1000 * language);
    }

    /* Started with the tail, the module shows its own window (titled in
     * English), ends when the window is closed, with exit code 0 and no box. */
    ::testing::AssertionResult OpensItsWindowAndEnds(const std::string &tail) const
    {
        testhost::Program program(LaunchWith(tail));
        HWND window = nullptr;
        ::testing::AssertionResult shown =
            program.WaitForWindow(ModuleText(kWindowTitle).c_str(), &window);
        if (!shown)
            return shown;
        PostMessageA(window, WM_CLOSE, 0, 0);
        ::testing::AssertionResult ended = program.WaitForExit();
        if (!ended)
            return ended;
        if (program.exitCode() != 0 || !program.boxes().empty())
            return ::testing::AssertionFailure()
                   << tail << ": exit code " << program.exitCode() << ", "
                   << program.boxes().size() << " box(es)";
        return ::testing::AssertionSuccess();
    }

    testhost::SavedHostSettings saved_;
    testhost::ProgramFolder dir_;
};

/* The module's refusal: a box with no owner, the platform's default caption
 * ("Error" under Wine), the error icon, one OK button and the given text. */
inline ::testing::AssertionResult IsRefusalBox(const testhost::MessageBoxSeen &box,
                                               const std::string &text)
{
    if (box.text != text || box.hasOwner || box.caption != "Error" ||
        box.icon != testhost::BoxIcon::Error || box.buttons != std::vector<int>{IDOK})
        return ::testing::AssertionFailure()
               << "expected an unowned error box \"Error\" with OK and the text \"" << text
               << "\", got " << box;
    return ::testing::AssertionSuccess();
}

#endif
