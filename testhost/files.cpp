/* files.cpp - the program's folder as the host suite prepares it, reading
 * back the files the program wrote, and a disk filled up for it. */
#include "test_host.h"

#include <ctype.h>

#include <algorithm>

#include "test_paths.h"

namespace testhost {

const char kMarkupIni[] = "BRMRW32H.INI";
const char kSettingsIni[] = "TALVIDRA.INI";
const char kDrivesIni[] = "DRIVES.INI";
const char kOverrideDll[] = "OverrideText.DLL";

namespace {

::testing::AssertionResult Failure(const char *what, const std::string &path)
{
    return ::testing::AssertionFailure()
           << what << " " << path << " failed, error " << GetLastError();
}

/* Removes everything inside folder, keeping the folder itself. */
bool EmptyFolder(const std::string &folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(PathIn(folder, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    bool ok = true;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string path = PathIn(folder, name.c_str());
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = ((EmptyFolder(path) && RemoveDirectoryA(path.c_str())) ||
                  RemoveFromUnixSide(path)) &&
                 ok;
        else
            /* Wine deletes the file a symbolic link names, not the link,
             * and cannot delete a link whose file is gone: a link a test
             * planted is removed from the Unix side. */
            ok = (DeleteFileA(path.c_str()) ? !EntryExists(path) || RemoveFromUnixSide(path)
                                            : (bool)RemoveFromUnixSide(path)) && ok;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return ok;
}

/* "Suite.Test/param" as a folder name: Suite_Test_param. */
std::string CurrentTestFolderName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "test";
    for (char &c : name) {
        if (!isalnum((unsigned char)c) && c != '-')
            c = '_';
    }
    return name;
}

std::string FileNameOf(const char *path)
{
    std::string text(path);
    size_t slash = text.find_last_of("\\/");
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

std::string PathIn(const std::string &folder, const char *name)
{
    return folder + "\\" + name;
}

::testing::AssertionResult MakeFolder(const std::string &path)
{
    if (CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
        return ::testing::AssertionSuccess();
    return Failure("creating the folder", path);
}

::testing::AssertionResult PrepareProgramFolder(const char *programPath, ProgramFolder *out,
                                                const char *name, ProgramCopy copy)
{
    out->folder = PathIn(TEST_WORK_DIR, name ? name : CurrentTestFolderName().c_str());
    ::testing::AssertionResult made = MakeFolder(out->folder);
    if (!made)
        return made;
    if (!EmptyFolder(out->folder))
        return Failure("emptying", out->folder);
    std::string programName = FileNameOf(programPath);
    out->program = PathIn(out->folder, programName.c_str());
    if (copy == ProgramCopy::Linked)
        return MakeHardLink(out->program, programPath);
    return CopyInto(out->folder, programPath, programName.c_str());
}

::testing::AssertionResult WriteWholeFile(const std::string &path, const std::string &bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Failure("creating", path);
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != bytes.size())
        return Failure("writing", path);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult FillDisk(const std::string &filler, DWORD room)
{
    HANDLE file = CreateFileA(filler.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::testing::AssertionFailure() << "cannot make " << filler;
    const std::string block(4096, 'f');
    DWORD written = 0, total = 0;
    while (WriteFile(file, block.data(), (DWORD)block.size(), &written, nullptr) && written)
        total += written;
    const bool trimmed = total > room && SetFilePointer(file, (LONG)(total - room), nullptr,
                                                        FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
                         SetEndOfFile(file);
    CloseHandle(file);
    if (!trimmed)
        return ::testing::AssertionFailure() << "the disk of " << filler << " did not fill";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WriteInto(const std::string &folder, const char *name,
                                     const std::string &bytes)
{
    return WriteWholeFile(PathIn(folder, name), bytes);
}

::testing::AssertionResult CopyInto(const std::string &folder, const char *sourcePath,
                                    const char *name)
{
    std::string target = PathIn(folder, name);
    if (!CopyFileA(sourcePath, target.c_str(), FALSE))
        return Failure((std::string("copying ") + sourcePath + " to").c_str(), target);
    return ::testing::AssertionSuccess();
}

bool FileExists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool EntryExists(const std::string &path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

std::vector<std::string> FolderEntries(const std::string &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(PathIn(folder, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string UnixPathOf(const std::string &path)
{
    typedef char *(CDECL * UnixFileNameCall)(const WCHAR *);
    const UnixFileNameCall unixFileName = (UnixFileNameCall)GetProcAddress(
        GetModuleHandleA("KERNEL32.DLL"), "wine_get_unix_file_name");
    if (!unixFileName)
        return std::string();
    const std::wstring wide(path.begin(), path.end());
    char *unixPath = unixFileName(wide.c_str());
    if (!unixPath)
        return std::string();
    const std::string text = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return text;
}

std::string ThroughDriveZ(const std::string &path)
{
    const std::string unixPath = UnixPathOf(path);
    if (unixPath.empty())
        return std::string();
    std::string z = "Z:" + unixPath;
    for (char &ch : z)
        if (ch == '/')
            ch = '\\';
    return z;
}

std::string ReadWholeFile(const std::string &path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    CloseHandle(file);
    return bytes;
}

std::string ReadIniString(const std::string &file, const char *section, const char *key)
{
    char value[4096];
    GetPrivateProfileStringA(section, key, "", value, sizeof value, file.c_str());
    return value;
}

bool IniHasKey(const std::string &file, const char *section, const char *key)
{
    /* A default no INI value can hold tells an absent key from an empty one. */
    const char absent[] = "\x01" "absent" "\x01";
    char value[16];
    GetPrivateProfileStringA(section, key, absent, value, sizeof value, file.c_str());
    return lstrcmpA(value, absent) != 0;
}

std::string ReadIniSection(const std::string &file, const char *section)
{
    /* The call answers size - 2 when the section does not fit: grow until
     * it does, so a large results section is read whole. */
    const size_t kLargest = 64u << 20;
    std::vector<char> buffer(32768);
    DWORD length;
    for (;;) {
        length = GetPrivateProfileSectionA(section, buffer.data(), (DWORD)buffer.size(),
                                           file.c_str());
        if (length + 2 < buffer.size())
            break;
        if (buffer.size() >= kLargest) {
            ADD_FAILURE() << "section [" << section << "] of " << file << " is larger than "
                          << kLargest << " bytes; only its beginning is read";
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    std::string lines;
    for (DWORD i = 0; i < length; i += lstrlenA(&buffer[i]) + 1)
        lines += std::string(&buffer[i]) + "\n";
    return lines;
}

std::string ProgramString(const char *programPath, unsigned id)
{
    HMODULE program = LoadLibraryExA(programPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!program)
        return std::string();
    char text[4096];
    int length = LoadStringA(program, id, text, sizeof text);
    FreeLibrary(program);
    return std::string(text, length > 0 ? (size_t)length : 0);
}

} // namespace testhost
