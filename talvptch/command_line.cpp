/* command_line.cpp - the delete and copy command lines, built whole or not
 * at all. */
#include "command_line.h"

#include <string.h>

namespace {

/* A command under construction: appends whole pieces or marks it failed. */
struct CommandText {
    char *text;
    size_t size;
    size_t used;
    bool failed;
};

void Append(CommandText *command, const char *piece)
{
    const size_t length = strlen(piece);
    if (command->failed || length >= command->size - command->used) {
        command->failed = true;
        return;
    }
    memcpy(command->text + command->used, piece, length + 1);
    command->used += length;
}

/* 0 with the whole command kept, or 1 with the buffer emptied. */
int Finish(CommandText *command)
{
    if (!command->failed)
        return 0;
    command->text[0] = '\0';
    return 1;
}

} // namespace

bool IsCommandSafe(const char *text)
{
    if (!text[0])
        return false;
    for (const unsigned char *p = (const unsigned char *)text; *p; ++p) {
        if (*p == '"' || *p == '%' || *p < 0x20)
            return false;
    }
    return true;
}

bool PatchPathsUsable(const char *sourceFolder, const char *shortDir)
{
    return IsCommandSafe(sourceFolder) && IsCommandSafe(shortDir);
}

int BuildDeleteCommand(char *command, size_t commandSize, const char *shortDir)
{
    if (commandSize == 0)
        return 1;
    CommandText text = {command, commandSize, 0, !IsCommandSafe(shortDir)};
    command[0] = '\0';
    Append(&text, "del \"");
    Append(&text, shortDir);
    Append(&text, "\\talvid*.*\"");
    return Finish(&text);
}

int BuildCopyCommand(char *command, size_t commandSize, const char *sourceFolder,
                     const char *shortDir)
{
    if (commandSize == 0)
        return 1;
    CommandText text = {command, commandSize, 0, !PatchPathsUsable(sourceFolder, shortDir)};
    command[0] = '\0';
    Append(&text, "copy \"");
    Append(&text, sourceFolder);
    Append(&text, "talvid*.*\" \"");
    Append(&text, shortDir);
    Append(&text, "\\\"");
    return Finish(&text);
}
