/* output_files.cpp - file helpers of the sink tests. */
#include "output_files.h"

#include "test_paths.h"

std::string ReadFileBytes(const std::string &path)
{
    std::string bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

bool WriteFileBytes(const std::string &path, const std::string &bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    CloseHandle(file);
    return ok && written == bytes.size();
}

bool FileExists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WorkFolder(const char *area)
{
    std::string folder = std::string(TEST_WORK_DIR) + "\\" + area;
    CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

std::string ProgramFolder()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.rfind('\\') + 1);
}

static std::string MarkupIniPath()
{
    return ProgramFolder() + "BRMRW32H.INI";
}

void WriteMarkupIni(const std::string &text)
{
    WriteFileBytes(MarkupIniPath(), text);
    WritePrivateProfileStringA(NULL, NULL, NULL, MarkupIniPath().c_str());
}

void DeleteMarkupIni()
{
    DeleteFileA(MarkupIniPath().c_str());
    WritePrivateProfileStringA(NULL, NULL, NULL, MarkupIniPath().c_str());
}
