/* output_files.cpp - file helpers of the sink tests. */
#include "output_files.h"

#include "test_paths.h"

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
    WriteWholeFile(MarkupIniPath(), text);
    WritePrivateProfileStringA(NULL, NULL, NULL, MarkupIniPath().c_str());
}

void DeleteMarkupIni()
{
    DeleteFileA(MarkupIniPath().c_str());
    WritePrivateProfileStringA(NULL, NULL, NULL, MarkupIniPath().c_str());
}
