/* program_strings.cpp - the .rdata and .data sections of a PE image and the
 * strings in them. */
#include "program_strings.h"

#include <windows.h>

#include <string.h>

#include "test_host.h"

std::string ConstantData(const std::string &image)
{
    std::string data;
    if (image.size() < sizeof(IMAGE_DOS_HEADER))
        return data;
    const IMAGE_DOS_HEADER *dos = (const IMAGE_DOS_HEADER *)image.data();
    if (dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0 ||
        image.size() < (size_t)dos->e_lfanew + sizeof(IMAGE_NT_HEADERS32))
        return data;
    const IMAGE_NT_HEADERS32 *nt = (const IMAGE_NT_HEADERS32 *)(image.data() + dos->e_lfanew);
    const IMAGE_SECTION_HEADER *sections = IMAGE_FIRST_SECTION(nt);
    const size_t count = nt->FileHeader.NumberOfSections;
    if ((const char *)(sections + count) > image.data() + image.size())
        return data;
    for (size_t i = 0; i < count; ++i) {
        const std::string name((const char *)sections[i].Name,
                               strnlen((const char *)sections[i].Name, IMAGE_SIZEOF_SHORT_NAME));
        const size_t start = sections[i].PointerToRawData;
        if ((name == ".rdata" || name == ".data") && start < image.size())
            data += image.substr(start, sections[i].SizeOfRawData) + '\0';
    }
    return data;
}

std::vector<std::string> ConstantStrings(const std::string &data)
{
    /* Texts that begin with a blank are left out: the module compares its
     * command-line tail, whose leading blanks and tabs are already removed,
     * so such a text can never be a word it takes. */
    std::vector<std::string> strings;
    size_t start = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = (unsigned char)data[i];
        if (c >= 0x20 && c < 0x7F)
            continue;
        if (c == 0 && i - start >= 2 && data[start] != ' ')
            strings.push_back(data.substr(start, i - start));
        start = i + 1;
    }
    return strings;
}

std::vector<std::string> ProgramConstantStrings(const std::string &path)
{
    return ConstantStrings(ConstantData(testhost::ReadWholeFile(path)));
}
