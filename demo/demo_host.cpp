/* demo_host.cpp - shows what the module does on a sample machine.
 *
 * DEMOHOST <module> <folder> <drive set> <mark-up INI> [language]
 *
 * Prepares <folder> as the host suite would (the module, the mark-up INI and
 * the simulated machine beside it), then starts the module three times:
 * into the host's edit control (saved as report.txt and printed), into an
 * HTML file (report.htm) and into an INI results file (results.ini), in the
 * host suite's language given as its index (English when none is given). */
#include <windows.h>

#include <stdio.h>

#include <string>

#include "test_host.h"

namespace {

bool Fail(const char *what, const std::string &why)
{
    fprintf(stderr, "DEMOHOST: %s: %s\n", what, why.c_str());
    return false;
}

/* The launch values as the host suite writes them. */
std::string LaunchTail(const std::string &handle, const char *flags, const std::string &file)
{
    return "W=" + handle + " X=0000 Y=0000 X2=0000 Y2=0000 A=0 F=" + flags + " FN=" + file;
}

bool RunModule(const std::string &program, const std::string &tail, const char *what)
{
    const testhost::RunResult result = testhost::Run(testhost::LaunchOf(program, tail));
    if (!result.finished)
        return Fail(what, result.error);
    if (result.exitCode != 0)
        return Fail(what, "exit code " + std::to_string(result.exitCode));
    return true;
}

bool Demo(const char *module, const char *folder, const char *drives, const char *markup,
          const char *language)
{
    testhost::WriteHostSetting("CurrentLanguage", language);
    const std::string program = testhost::PathIn(folder, "TALVIDRA.EXE");
    CreateDirectoryA(folder, NULL);
    if (!CopyFileA(module, program.c_str(), FALSE))
        return Fail("copy the module", module);
    if (!CopyFileA(drives, testhost::PathIn(folder, testhost::kDrivesIni).c_str(), FALSE))
        return Fail("copy the drive set", drives);
    if (!CopyFileA(markup, testhost::PathIn(folder, testhost::kMarkupIni).c_str(), FALSE))
        return Fail("copy the mark-up INI", markup);

    const std::string html = testhost::PathIn(folder, "report.htm");
    const std::string ini = testhost::PathIn(folder, "results.ini");
    const std::string text = testhost::PathIn(folder, "report.txt");
    DeleteFileA(html.c_str());
    DeleteFileA(ini.c_str());

    testhost::HostList list;
    if (!RunModule(program, LaunchTail(list.HandleText(), "00000000", "-"), "text report") ||
        !RunModule(program, LaunchTail("00000000", "40000000", html), "HTML report") ||
        !RunModule(program, LaunchTail("00000000", "20000000", ini), "INI results"))
        return false;

    const std::string report = list.Text();
    if (!testhost::WriteWholeFile(text, report))
        return Fail("write", text);
    fwrite(report.data(), 1, report.size(), stdout);
    printf("\r\n\r\nText report: %s\r\nHTML report: %s\r\nINI results: %s\r\n", text.c_str(),
           html.c_str(), ini.c_str());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 6) {
        fprintf(stderr, "usage: DEMOHOST <module> <folder> <drive set> <mark-up INI> [language]\n");
        return 2;
    }
    return Demo(argv[1], argv[2], argv[3], argv[4], argc == 6 ? argv[5] : nullptr) ? 0 : 1;
}
