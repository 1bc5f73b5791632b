/* test_host.h - the test stand-in for the host suite.
 *
 * Tests of a whole program use it as the host suite would: prepare the
 * program's folder (the program, the mark-up INI, the module settings, a
 * drive set, the override library), set the language in win.ini, own the
 * edit control of the host-list mode, start the program with a command-line
 * tail, answer and record the message boxes it shows, wait for its exit
 * code, and read back what it wrote.
 *
 * Checks return ::testing::AssertionResult, so ASSERT_TRUE(...) reports the
 * reason at the caller's line. */
#ifndef TALVIDRA_TEST_HOST_H
#define TALVIDRA_TEST_HOST_H

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "environment_block.h"

namespace testhost {

/* Files the host suite and the tests put into the module's folder. */
extern const char kMarkupIni[];    /* "BRMRW32H.INI" */
extern const char kSettingsIni[];  /* "TALVIDRA.INI" */
extern const char kDrivesIni[];    /* "DRIVES.INI" */
extern const char kOverrideDll[];  /* "OverrideText.DLL" */

/* ---- Folders and files ---- */

struct ProgramFolder {
    std::string folder;   /* TEST_WORK_DIR\<name>, emptied first */
    std::string program;  /* the program copied into it, same file name */
};

/* How the program gets into its folder: a copy, or a second name of the
 * built file (for a test whose own writes are limited in size). */
enum class ProgramCopy { Copied, Linked };

/* Empties (or creates) TEST_WORK_DIR\<name> and copies the program into it.
 * With no name the folder is named after the running test. */
::testing::AssertionResult PrepareProgramFolder(const char *programPath, ProgramFolder *out,
                                                const char *name = nullptr,
                                                ProgramCopy copy = ProgramCopy::Copied);
/* folder + "\" + name */
std::string PathIn(const std::string &folder, const char *name);
/* Writes the bytes as the whole file folder\name (replacing it). */
::testing::AssertionResult WriteInto(const std::string &folder, const char *name,
                                     const std::string &bytes);
::testing::AssertionResult CopyInto(const std::string &folder, const char *sourcePath,
                                    const char *name);
::testing::AssertionResult WriteWholeFile(const std::string &path, const std::string &bytes);
::testing::AssertionResult MakeFolder(const std::string &path);
/* Writes into the file filler until its disk has no room left, then gives
 * back room bytes (on a disk that gives room by pages of 4096 bytes, a
 * whole number of pages leaves exactly that much). */
::testing::AssertionResult FillDisk(const std::string &filler, DWORD room);

bool FileExists(const std::string &path);
/* The folder lists the name, whatever it names (a link whose file is gone
 * too, which FileExists does not see). */
bool EntryExists(const std::string &path);
/* The names in the folder (files and folders), sorted. */
std::vector<std::string> FolderEntries(const std::string &folder);
/* The path as Wine's Unix side names it; empty outside Wine. */
std::string UnixPathOf(const std::string &path);
/* The same path through the Z: drive, which Wine maps to the host's "/":
 * another drive letter reaching the same folder. Empty outside Wine. */
std::string ThroughDriveZ(const std::string &path);
/* The file's bytes; empty when it does not exist. */
std::string ReadWholeFile(const std::string &path);
/* GetPrivateProfileStringA with an empty default. */
std::string ReadIniString(const std::string &file, const char *section, const char *key);
bool IniHasKey(const std::string &file, const char *section, const char *key);
/* The section's "key=value" lines, each ended by '\n'; empty when missing. */
std::string ReadIniSection(const std::string &file, const char *section);
/* String table entry id of a program file, as LoadStringA reads it. */
std::string ProgramString(const char *programPath, unsigned id);
/* A drive-set file's text: an NT-family machine of drives physical drives,
 * each with attributes (at most 30) attributes of every kind, some failed. */
std::string LargeDriveSet(int drives, int attributes);

/* ---- Other users of the machine, from Wine's Unix side (unix_side.cpp) ---- */

/* Removes the file, or the folder with everything in it, as a Unix program
 * does: the name goes at once, whoever holds the file open. */
::testing::AssertionResult RemoveFromUnixSide(const std::string &path);
/* A symbolic link at link that names target ("ln -s"). */
::testing::AssertionResult MakeSymbolicLink(const std::string &link, const std::string &target);
/* A second name for the file target (CreateHardLinkA). */
::testing::AssertionResult MakeHardLink(const std::string &link, const std::string &target);

/* ---- The Windows version Wine plays for one program ---- */

/* Sets the value "Version" of HKCU\Software\Wine\AppDefaults\<program> (the
 * version Wine reports to that program file name alone, e.g. "win98") and
 * puts back at destruction the value it replaced (or removes it, and the key
 * when it made it). */
class WineVersionOf {
public:
    WineVersionOf(const char *programName, const char *version);
    ~WineVersionOf();
    WineVersionOf(const WineVersionOf &) = delete;
    WineVersionOf &operator=(const WineVersionOf &) = delete;

    bool set() const { return set_; }

private:
    HKEY key_ = nullptr;
    std::string keyName_;
    bool createdKey_ = false;
    bool hadValue_ = false;
    bool set_ = false;
    std::string old_;
};

/* ---- The host's settings in win.ini, section "BRMRWIN" ---- */

/* value nullptr removes the key. */
void WriteHostSetting(const char *key, const char *value);
/* false when the key is absent. */
bool ReadHostSetting(const char *key, std::string *value);
void SetLanguage(int index);   /* CurrentLanguage */
void RemoveLanguage();
/* CurrentLanguage and SmallFont removed: the settings of a host that has
 * never set them, where a window test starts. */
void RemoveWindowSettings();

/* Keeps CurrentLanguage and SmallFont as they were at construction and puts
 * them back (or removes them) at destruction: a fixture member. */
class SavedHostSettings {
public:
    SavedHostSettings();
    ~SavedHostSettings();
    SavedHostSettings(const SavedHostSettings &) = delete;
    SavedHostSettings &operator=(const SavedHostSettings &) = delete;

private:
    struct Saved {
        bool present;
        std::string value;
    };
    Saved language_, smallFont_;
};

/* ---- The host list: a multi-line edit control of the host ---- */

/* How the host's edit control is made. A host may also pass a top-level edit
 * window, or an edit control of a class of its own (a superclass of "edit",
 * as frameworks make them) that takes the same messages. */
enum class HostListKind {
    Child,         /* an "edit" child of a hidden frame window */
    TopLevel,      /* an "edit" window with no parent, as any program may show */
    Superclassed   /* a child of class "TalvidraTestHostEdit", a superclass of "edit" */
};

/* A hidden window of the test's thread with a multi-line edit control. The
 * module writes into it with edit-control messages, which the test host
 * serves while it waits for the program.
 *
 * The control keeps the list of the messages other threads send it (the
 * program's), in the order they arrive, and can be told to misbehave at one
 * of them, counted from 1: stop serving messages just before it, or answer
 * it late. */
class HostList {
public:
    explicit HostList(HostListKind kind = HostListKind::Child);
    ~HostList();
    HostList(const HostList &) = delete;
    HostList &operator=(const HostList &) = delete;

    HWND edit() const { return edit_; }
    /* The handle as the launch value W wants it: 8 hexadecimal digits. */
    std::string HandleText() const;
    std::string Text() const;
    void SetText(const char *text);
    void SetLimit(UINT characters);  /* EM_SETLIMITTEXT */

    /* The messages other threads have sent so far. */
    const std::vector<UINT> &received() const { return received_; }
    /* Message n (2 or more) is not served: the host answers message n - 1,
     * then reads no message until `until` is signalled or limitMs has
     * passed, whichever comes first; then it serves on. */
    void StopBefore(size_t n, HANDLE until, DWORD limitMs);
    /* Message n is answered only after ms, or once `until` is signalled
     * (no one waits for the answer then), the host reading no message
     * meanwhile. */
    void AnswerLate(size_t n, HANDLE until, DWORD ms);
    /* After StopBefore: the host stood still at message n and `until` came
     * within the limit. */
    bool stoppedUntilSignalled() const { return stoppedUntilSignalled_; }

private:
    void Subclass();
    static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND frame_ = nullptr;
    HWND edit_ = nullptr;
    WNDPROC editProc_ = nullptr;
    std::vector<UINT> received_;
    size_t stopBefore_ = 0, answerLate_ = 0;
    HANDLE until_ = nullptr;
    DWORD limitMs_ = 0;
    bool stoppedUntilSignalled_ = false;
};

/* ---- Message boxes of the program ---- */

enum class BoxIcon { None, Error, Warning, Information, Question, Unknown };
const char *BoxIconName(BoxIcon icon);

struct MessageBoxSeen {
    std::string text;          /* control 0xFFFF */
    std::string caption;
    BoxIcon icon;              /* Unknown when the drawn icon matched none */
    bool hasOwner;
    std::vector<int> buttons;  /* ids of the buttons present, ascending (IDOK, ...) */
    int defaultButton;         /* 0 when there is none */
    int pressed;               /* the button the test host pressed */
};

std::ostream &operator<<(std::ostream &out, const MessageBoxSeen &box);

/* Chooses the button to press: its id, or 0 for the default button. */
using BoxAnswer = std::function<int(const MessageBoxSeen &)>;

/* ---- Starting a program ---- */

struct Launch {
    std::string program;              /* path of the program file */
    std::string tail;                 /* command line = "<program>" + blank + tail */
    std::string currentDir;           /* empty: the program's folder */
    std::vector<EnvSetting> env;      /* added to the test's environment, whose own
                                         TALVIDRA_* variables are not passed on */
    BoxAnswer answer;                 /* empty: press the default button */
    bool shareConsole = false;        /* start in the test's console (UseSharedConsole);
                                         otherwise the program has no console */
    std::string outputFile;           /* standard output and error into this file,
                                         made anew; empty: none */
    DWORD timeoutMs = 60000;          /* for each wait */
};

Launch LaunchOf(const std::string &program, const std::string &tail);

/* A started program. Every wait serves the host's windows (the host list),
 * records and answers the program's message boxes, and gives up after
 * timeoutMs. A program still running at destruction is killed. */
class Program {
public:
    explicit Program(const Launch &launch);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    ::testing::AssertionResult Started() const;
    /* Waits for the exit; on timeout kills the program and fails. */
    ::testing::AssertionResult WaitForExit();
    /* Waits until condition() holds; fails when the program ends first or
     * the time runs out. what names the condition in the failure. */
    ::testing::AssertionResult WaitUntil(const std::function<bool()> &condition,
                                         const char *what);
    /* A top-level window of this process with exactly this title, or nullptr. */
    HWND FindWindowTitled(const char *title) const;
    /* Waits for such a window and gives its handle. */
    ::testing::AssertionResult WaitForWindow(const char *title, HWND *window);
    /* Waits until count boxes have been seen (and answered). */
    ::testing::AssertionResult WaitForBoxes(size_t count);

    /* Waits up to ms for the exit without serving the host's windows: a
     * host that has stopped answering. True when the program ended. */
    bool WaitUnserved(DWORD ms) const;
    /* Stops and restarts the program's main thread: a copy that hangs. */
    void Suspend() const;
    void Resume() const;

    DWORD exitCode() const { return exitCode_; }
    DWORD processId() const { return info_.dwProcessId; }
    /* Signalled when the program has ended. */
    HANDLE process() const { return info_.hProcess; }
    bool running() const;
    const std::vector<MessageBoxSeen> &boxes() const { return boxes_; }

private:
    /* One round: serve the host's messages and the boxes; false once the
     * program has ended. */
    bool Serve(DWORD waitMs);
    void Kill();

    Launch launch_;
    PROCESS_INFORMATION info_ = {};
    std::string startError_;
    DWORD exitCode_ = STILL_ACTIVE;
    std::vector<MessageBoxSeen> boxes_;
    std::vector<HWND> answered_;
    DWORD lastBoxLook_ = GetTickCount() - 1000;
};

struct RunResult {
    bool finished = false;     /* started and ended by itself in time */
    std::string error;         /* why not */
    DWORD exitCode = STILL_ACTIVE;
    std::vector<MessageBoxSeen> boxes;
};

/* Starts the program and waits for its exit. */
RunResult Run(const Launch &launch);
::testing::AssertionResult Finished(const RunResult &result);

/* ---- A report window the system refuses to make ---- */

/* The environment variable that names, in the module's environment, which
 * of its report window's parts the hook refuses: "frame" or "list". */
extern const char kRefusedWindowVariable[];  /* "TALVIDRA_REFUSE_WINDOW" */

/* While it lives, a CBT hook of the whole desktop (REFUSEWN.DLL, loaded by
 * the system into every program with windows) refuses to create the part of
 * the module's report window that the program's environment names; other
 * windows and programs are left alone. */
class WindowRefusalHook {
public:
    WindowRefusalHook();
    ~WindowRefusalHook();
    WindowRefusalHook(const WindowRefusalHook &) = delete;
    WindowRefusalHook &operator=(const WindowRefusalHook &) = delete;

    ::testing::AssertionResult Installed() const;

private:
    HMODULE library_ = nullptr;
    HHOOK hook_ = nullptr;
};

/* Presses OK in a message box of a process other than `except`, as the
 * person at the screen would: the box of a module that a host started,
 * which the test host does not serve. False while there is none. */
bool PressOkInABoxOutside(DWORD except);

/* ---- Debugger lines of the programs ---- */

/* Collects every OutputDebugStringA line of other processes while it lives
 * (one listener at a time in a Wine prefix or Windows session). */
class DebugLines {
public:
    DebugLines();
    ~DebugLines();
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    ::testing::AssertionResult Listening() const;
    /* The lines of that process so far, in order. */
    std::vector<std::string> Of(DWORD processId);

private:
    static DWORD WINAPI Listen(void *self);

    HANDLE bufferReady_ = nullptr, dataReady_ = nullptr, mapping_ = nullptr;
    HANDLE thread_ = nullptr;
    void *view_ = nullptr;
    volatile bool stop_ = false;
    CRITICAL_SECTION lock_;
    std::vector<std::pair<DWORD, std::string>> seen_;
    std::string error_;
};

/* ---- The shared console (console programs) ---- */

/* Gives the test process a console of its own (FreeConsole, AllocConsole),
 * once; programs started with shareConsole use it, so _getch waits for a key
 * sent here and what they print can be read from the screen. */
::testing::AssertionResult UseSharedConsole();
/* Blanks the screen, puts the cursor home and drops pending input. */
void ClearConsole();
/* A key press and release of the character, as the user types it. */
::testing::AssertionResult SendConsoleKey(char key);
/* The screen's rows without trailing blanks, each ended by '\n', without
 * the blank rows at the end. */
std::string ReadConsoleScreen();

} // namespace testhost

#endif
