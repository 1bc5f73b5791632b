/* patch_paths_fuzz.cpp - the registry values and paths of the patch
 * installer. The input is cut at NUL bytes into: the three registry values
 * progfiles, instdir and brindreg as the registry returns their data (a
 * value followed by a NUL in the input comes with its terminator, the last
 * one without), the program's own path, the short form of the installation
 * directory (when absent, the directory itself), and the alternate and the
 * long name of the directory entry that the short-name fallback joins.
 *
 * Checked besides the sanitizers: a registry text is terminated within its
 * field or emptied; the location is the first value in the order instdir,
 * progfiles, brindreg that gives a directory, and that directory is what the
 * folder and uninstall rules say (written here a second way); every rule
 * writes its whole answer or refuses with an empty result, never a cut one;
 * the guard refuses exactly the texts that are empty or hold a double
 * quote, a percent sign or a control character; a file path in the
 * installation folder is the folder, one backslash and the name, or
 * refused (empty); a "\\?\" or "\\?\UNC\" prefix comes off whole; a
 * folder counts as absolute exactly when it is a drive letter, a colon and
 * nothing or a backslash, or a UNC path with a server and a share (written here a second way); a folder with its
 * backslash is whole or refused; and two folder texts are the same exactly
 * when they are equal without their final backslashes. Each part is also
 * read as the name of a folder entry: a work name of the patch is of the
 * form its role makes and made again from its module file's name reads
 * back the same; and the parts that are work names, taken as what a
 * stopped patch left, give a recovery that fits what they are. */
#include "dir_rules.h"
#include "folder_checks.h"
#include "fuzz_support.h"
#include "leftovers.h"
#include "location.h"
#include "path_guard.h"
#include "registry_text.h"
#include "work_names.h"

namespace {

enum { PART_PROGFILES, PART_INSTDIR, PART_BRINDREG, PART_PROGRAM, PART_SHORT, PART_ALTERNATE,
       PART_NAME, PART_COUNT };

/* Fills a registry field as RegGetKeyStringValue does: the data bytes over
 * whatever the buffer held, then the terminator rule. */
void ReadRegistryField(char *field, const FuzzPart &part, bool terminated)
{
    memset(field, 0xA5, SYSDIR_TEXT_SIZE);
    field[0] = '\0';
    if (!part.present)
        return;
    const size_t dataSize = part.bytes.size() + (terminated ? 1 : 0);
    if (dataSize > SYSDIR_TEXT_SIZE) {
        /* A value longer than the buffer is not read; the rule refuses it too. */
        FUZZ_CHECK(FinishRegistryText(field, SYSDIR_TEXT_SIZE, dataSize) == 1);
        FUZZ_CHECK(field[0] == '\0');
        return;
    }
    memcpy(field, part.bytes.data(), part.bytes.size());
    if (dataSize > part.bytes.size())
        field[part.bytes.size()] = '\0';
    const int refused = FinishRegistryText(field, SYSDIR_TEXT_SIZE, dataSize);
    if (refused) {
        FUZZ_CHECK(field[0] == '\0');
        FUZZ_CHECK(dataSize == SYSDIR_TEXT_SIZE && part.bytes.size() == SYSDIR_TEXT_SIZE);
    } else {
        FUZZ_CHECK(IsTerminatedWithin(field, SYSDIR_TEXT_SIZE));
        FUZZ_CHECK(strcmp(field, part.bytes.c_str()) == 0);
    }
}

/* The value up to its last backslash, or false without one. */
bool FolderText(const std::string &value, std::string *folder)
{
    const size_t last = value.rfind('\\');
    if (last == std::string::npos)
        return false;
    *folder = value.substr(0, last);
    return true;
}

/* The uninstall rule written as the installer's description puts it: a
 * folder text without a blank gets one in front, and the directory is what
 * follows its first blank. */
bool UninstallText(const std::string &value, std::string *directory)
{
    std::string folder;
    if (!FolderText(value, &folder))
        return false;
    if (folder.find(' ') == std::string::npos)
        folder = " " + folder;
    *directory = folder.substr(folder.find(' ') + 1);
    return true;
}

/* A rule's answer in result (size bytes): the whole expected text, or a
 * refusal with result empty when there is none or it does not fit. */
void CheckAnswer(int refused, const char *result, size_t size, bool answered,
                 const std::string &expected)
{
    FUZZ_CHECK(IsTerminatedWithin(result, size));
    if (answered && expected.size() < size) {
        FUZZ_CHECK(refused == 0);
        FUZZ_CHECK(expected == result);
    } else {
        FUZZ_CHECK(refused == 1);
        FUZZ_CHECK(result[0] == '\0');
    }
}

void CheckRules(const std::string &text, size_t size)
{
    const std::unique_ptr<char[]> value = TerminatedCopy(text);
    std::unique_ptr<char[]> result(new char[size]);
    std::string expected;

    bool answered = FolderText(text, &expected);
    CheckAnswer(FolderOfPath(result.get(), size, value.get()), result.get(), size, answered,
                expected);
    CheckAnswer(ProgramFolder(result.get(), size, value.get()), result.get(), size, answered,
                expected + "\\");
    answered = UninstallText(text, &expected);
    CheckAnswer(UninstallDirectory(result.get(), size, value.get()), result.get(), size, answered,
                expected);
}

/* The absolute-path rule written as its description puts it. */
bool AbsoluteText(const std::string &folder)
{
    const char first = folder.empty() ? '\0' : folder[0];
    if (((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) && folder.size() >= 2 &&
        folder[1] == ':')
        return folder.size() == 2 || folder[2] == '\\';
    if (!StartsWith(folder, "\\\\"))
        return false;
    const size_t serverEnd = folder.find('\\', 2);
    return serverEnd != std::string::npos && serverEnd > 2 && serverEnd + 1 < folder.size() &&
           folder[serverEnd + 1] != '\\';
}

std::string WithoutFinalBackslashes(const std::string &text)
{
    return text.substr(0, text.find_last_not_of('\\') + 1);
}

void CheckFolderChecks(const std::string &text, const std::string &other, size_t size)
{
    const std::unique_ptr<char[]> folder = TerminatedCopy(text);
    FUZZ_CHECK(IsAbsoluteFolder(folder.get()) == AbsoluteText(text));

    std::unique_ptr<char[]> result(new char[size]);
    const int refused = FolderWithBackslash(result.get(), size, folder.get());
    CheckAnswer(refused, result.get(), size, !text.empty(),
                EndsWith(text, "\\") ? text : text + "\\");

    const std::unique_ptr<char[]> second = TerminatedCopy(other);
    const bool same = WithoutFinalBackslashes(text) == WithoutFinalBackslashes(other);
    FUZZ_CHECK(SameFolderText(folder.get(), second.get()) == same);
    FUZZ_CHECK(SameFolderText(second.get(), folder.get()) == same);
    const std::unique_ptr<char[]> longer = TerminatedCopy(text + "\\");
    const std::unique_ptr<char[]> extended = TerminatedCopy(text + "x");
    FUZZ_CHECK(SameFolderText(folder.get(), longer.get()));
    FUZZ_CHECK(!SameFolderText(folder.get(), extended.get()));
}

bool SafeText(const std::string &text)
{
    if (text.empty())
        return false;
    for (unsigned char c : text) {
        if (c == '"' || c == '%' || c < 0x20)
            return false;
    }
    return true;
}

void CheckGuardAndJoin(const std::string &source, const std::string &shortDir, size_t smallSize)
{
    const std::unique_ptr<char[]> p = TerminatedCopy(source);
    const std::unique_ptr<char[]> s = TerminatedCopy(shortDir);
    FUZZ_CHECK(IsSafePath(p.get()) == SafeText(source));
    FUZZ_CHECK(IsSafePath(s.get()) == SafeText(shortDir));
    const bool usable = PatchPathsUsable(p.get(), s.get());
    FUZZ_CHECK(usable == (SafeText(source) && SafeText(shortDir)));

    /* A file of the module in the installation folder: the folder, one
     * backslash unless it ends in one, the name. */
    const bool ends = !shortDir.empty() && shortDir[shortDir.size() - 1] == '\\';
    const std::string joined = shortDir + (ends ? "" : "\\") + "talvid*.*";
    const size_t sizes[2] = {SHORT_PATH_SIZE + 16, smallSize};
    for (size_t size : sizes) {
        std::unique_ptr<char[]> path(new char[size + 1]);
        const int refused = JoinFolderName(path.get(), size, s.get(), "talvid*.*");
        if (size > 0)
            CheckAnswer(refused, path.get(), size, !shortDir.empty(), joined);
        else
            FUZZ_CHECK(refused == 1);
    }
}

/* The namespace prefix comes off whole or the text stays as it is; what
 * is left never grows. */
void CheckPrefix(const std::string &text, size_t size)
{
    const std::unique_ptr<char[]> folder = TerminatedCopy(text);
    std::string expected = text;
    if (text.size() >= 4 && text[0] == '\\' && text[1] == '\\' && (text[2] == '?' || text[2] == '.') &&
        text[3] == '\\') {
        expected = text.substr(4);
        if (expected.size() >= 4 && (expected[0] | 0x20) == 'u' && (expected[1] | 0x20) == 'n' &&
            (expected[2] | 0x20) == 'c' && expected[3] == '\\')
            expected = "\\" + expected.substr(3);
    }
    std::unique_ptr<char[]> result(new char[size + 1]);
    const int refused = WithoutNamespacePrefix(result.get(), size, folder.get());
    if (size > 0)
        CheckAnswer(refused, result.get(), size, true, expected);
    else
        FUZZ_CHECK(refused == 1);
}

void CheckFallback(const std::string &dirPath, const std::string &alternate, const std::string &name,
                   size_t size)
{
    const std::unique_ptr<char[]> dir = TerminatedCopy(dirPath);
    const std::unique_ptr<char[]> alt = TerminatedCopy(alternate);
    const std::unique_ptr<char[]> own = TerminatedCopy(name);
    std::unique_ptr<char[]> result(new char[size]);
    const int refused = JoinEntryPath(result.get(), size, dir.get(), alt.get(), own.get());
    std::string folder;
    const std::string &entry = alternate.empty() ? name : alternate;
    const bool answered = FolderText(dirPath, &folder) && !entry.empty();
    CheckAnswer(refused, result.get(), size, answered, folder + "\\" + entry);
}

/* An entry's name read as a work name. */
void CheckWorkName(const std::string &text)
{
    const std::unique_ptr<char[]> entry = TerminatedCopy(text);
    WorkRole role;
    const char *name = NULL;
    if (!ParseWorkName(entry.get(), &role, &name))
        return;
    FUZZ_CHECK((text[0] == '~') && (text[1] | 0x20) == 't' && (text[2] | 0x20) == 'v' &&
               (text[3] | 0x20) == 'p');
    if (role == WORK_PROBE) {
        FUZZ_CHECK(name == NULL && text.size() == 12);
        return;
    }
    FUZZ_CHECK(name == entry.get() + 6 && text[5] == '.' && IsModuleFileName(name));
    char made[MODULE_NAME_SIZE];
    if (WorkName(made, sizeof made, role, name) != 0) {
        FUZZ_CHECK(made[0] == '\0' && text.size() >= MODULE_NAME_SIZE);
        return;
    }
    FUZZ_CHECK(strlen(made) == text.size() && strcmp(made + 6, name) == 0);
    WorkRole again;
    const char *againName = NULL;
    FUZZ_CHECK(ParseWorkName(made, &again, &againName) && again == role);
}

/* The parts that are work names as the leftovers of a stopped patch, own
 * or not by their length. */
void CheckRecovery(const std::vector<FuzzPart> &parts)
{
    static Leftovers found;
    static WorkFiles work;
    found.count = 0;
    found.tooMany = false;
    size_t added = 0;
    bool anyForeign = false, anyNew = false;
    for (const FuzzPart &part : parts) {
        WorkRole role;
        const char *name;
        const std::unique_ptr<char[]> entry = TerminatedCopy(part.bytes);
        if (!ParseWorkName(entry.get(), &role, &name))
            continue;
        const bool own = part.bytes.size() % 3 != 0;
        AddLeftover(&found, entry.get(), own);
        ++added;
        anyForeign = anyForeign || !own;
        anyNew = anyNew || (own && role == WORK_NEW);
    }
    size_t foreign = 0;
    const Recovery recovery = ChooseRecovery(&found, &work, &foreign);
    FUZZ_CHECK(found.count <= added && (!found.tooMany || found.count < added));
    FUZZ_CHECK(work.count <= MODULE_FILES_MAX);
    for (size_t i = 1; i < found.count; ++i)
        FUZZ_CHECK(CompareFileNames(found.items[i - 1].entry, found.items[i].entry) <= 0);
    for (size_t i = 1; i < work.count; ++i)
        FUZZ_CHECK(CompareFileNames(work.files[i - 1].name, work.files[i].name) < 0);
    switch (recovery) {
    case RECOVERY_NONE:
        FUZZ_CHECK(added == 0);
        break;
    case RECOVERY_FOREIGN:
        FUZZ_CHECK(foreign < found.count);
        break;
    case RECOVERY_TOO_MANY:
        break;
    case RECOVERY_UNDO:
    case RECOVERY_FINISH:
        FUZZ_CHECK(!anyForeign && !found.tooMany && added > 0);
        FUZZ_CHECK((recovery == RECOVERY_UNDO) == anyNew);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<FuzzPart> parts = SplitAtNul(data, size, PART_COUNT);

    SysDirRecord dirs;
    ReadRegistryField(dirs.progfiles, parts[PART_PROGFILES], parts[PART_PROGFILES + 1].present);
    ReadRegistryField(dirs.instdir, parts[PART_INSTDIR], parts[PART_INSTDIR + 1].present);
    ReadRegistryField(dirs.brindreg, parts[PART_BRINDREG], parts[PART_BRINDREG + 1].present);

    /* The first field that gives a directory, as the description orders them. */
    const char *const order[3] = {dirs.instdir, dirs.progfiles, dirs.brindreg};
    const char *chosen = "";
    std::string directory;
    for (int i = 0; i < 3 && !chosen[0]; ++i) {
        const bool gives = i == 0 ? FolderText(order[i], &directory) : UninstallText(order[i], &directory);
        if (order[i][0] && gives)
            chosen = order[i];
    }
    const Location location = ChooseLocation(&dirs);
    FUZZ_CHECK(IsTerminatedWithin(location.directory, sizeof location.directory));
    if (!chosen[0]) {
        FUZZ_CHECK(location.source == LOCATION_NONE);
        FUZZ_CHECK(location.value[0] == '\0' && location.directory[0] == '\0');
        directory.clear();
    } else {
        FUZZ_CHECK(location.value == chosen);
        FUZZ_CHECK(location.source == (chosen == dirs.instdir ? LOCATION_MAIN_EXE : LOCATION_UNINSTALL));
        FUZZ_CHECK(directory == location.directory);
    }

    /* The rules on the texts at any length, in the installer's buffer size
     * and in one just around the answer. */
    for (int i = 0; i < PART_COUNT; ++i) {
        CheckRules(parts[i].bytes, SYSDIR_TEXT_SIZE);
        CheckRules(parts[i].bytes, 1 + parts[i].bytes.size() % 131);
        CheckFolderChecks(parts[i].bytes, parts[(i + 1) % PART_COUNT].bytes,
                          1 + parts[i].bytes.size() % 131);
    }
    CheckFolderChecks(location.directory, parts[PART_PROGRAM].bytes, SYSDIR_TEXT_SIZE + 1);

    /* The program's folder, then the guard on it and the short form. */
    char subprg[SYSDIR_TEXT_SIZE];
    const std::unique_ptr<char[]> program = TerminatedCopy(parts[PART_PROGRAM].bytes);
    if (ProgramFolder(subprg, sizeof subprg, program.get()) != 0)
        FUZZ_CHECK(subprg[0] == '\0');
    const std::string shortDir =
        parts[PART_SHORT].present ? parts[PART_SHORT].bytes : std::string(location.directory);
    CheckGuardAndJoin(subprg, shortDir, (shortDir.size() + size) % (SHORT_PATH_SIZE + 24));
    CheckGuardAndJoin(parts[PART_PROGRAM].bytes, shortDir, size % 64);
    CheckPrefix(location.directory, SYSDIR_TEXT_SIZE);
    CheckPrefix(parts[PART_SHORT].bytes, 1 + size % 40);

    CheckFallback(location.directory, parts[PART_ALTERNATE].bytes, parts[PART_NAME].bytes,
                  SHORT_PATH_SIZE);
    CheckFallback(parts[PART_PROGRAM].bytes, parts[PART_ALTERNATE].bytes, parts[PART_NAME].bytes,
                  1 + size % 40);

    for (const FuzzPart &part : parts)
        CheckWorkName(part.bytes);
    CheckRecovery(parts);
    return 0;
}
