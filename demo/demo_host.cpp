/* demo_host.cpp - shows what the module does on a sample machine.
 *
 * DEMOHOST <module> <folder> <drive set> <mark-up INI> [language]
 *
 * Prepares <folder> as the host suite would (the module, the mark-up INI and
 * the simulated machine beside it), then starts the module three times:
 * into the host's edit control (saved as report.txt and printed), into an
 * HTML file (report.htm) and into an INI results file (results.ini), in the
 * host suite's language given as its index (English when none is given).
 * The simulated driver logs the module's requests into requests.log; the
 * log's bad lines, the values of the drive set that the driver cannot use,
 * are printed after the report (each once: every start of the module names
 * them again). */
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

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

bool RunModule(const std::string &program, const std::string &tail, const std::string &log,
               const char *what)
{
    testhost::Launch launch = testhost::LaunchOf(program, tail);
    launch.env.push_back({"TALVIDRA_DRIVES_LOG", log});
    const testhost::RunResult result = testhost::Run(launch);
    if (!result.finished)
        return Fail(what, result.error);
    if (result.exitCode != 0)
        return Fail(what, "exit code " + std::to_string(result.exitCode));
    return true;
}

/* The log's bad lines, each once, in the order of the log. */
std::string BadLines(const std::string &log)
{
    std::vector<std::string> seen;
    std::string lines;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find("\r\n", start);
        end = end == std::string::npos ? log.size() : end + 2;
        const std::string line = log.substr(start, end - start);
        if (line.compare(0, 4, "bad ") == 0 &&
            std::find(seen.begin(), seen.end(), line) == seen.end()) {
            seen.push_back(line);
            lines += line;
        }
        start = end;
    }
    return lines;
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
    const std::string log = testhost::PathIn(folder, "requests.log");
    DeleteFileA(html.c_str());
    DeleteFileA(ini.c_str());
    DeleteFileA(log.c_str());

    testhost::HostList list;
    if (!RunModule(program, LaunchTail(list.HandleText(), "00000000", "-"), log, "text report") ||
        !RunModule(program, LaunchTail("00000000", "40000000", html), log, "HTML report") ||
        !RunModule(program, LaunchTail("00000000", "20000000", ini), log, "INI results"))
        return false;

    const std::string report = list.Text();
    if (!testhost::WriteWholeFile(text, report))
        return Fail("write", text);
    fwrite(report.data(), 1, report.size(), stdout);
    const std::string bad = BadLines(testhost::ReadWholeFile(log));
    if (bad.empty()) {
        printf("\r\n\r\nThe simulated driver can use every value of the drive set.\r\n");
    } else {
        printf("\r\n\r\nValues of the drive set that the simulated driver cannot use (it "
               "takes the key's default or leaves the slot empty):\r\n");
        fwrite(bad.data(), 1, bad.size(), stdout);
    }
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
