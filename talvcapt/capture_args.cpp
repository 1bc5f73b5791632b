/* capture_args.cpp - the one optional argument of the capture program. */
#include "capture_args.h"

#include <string.h>

const char kDefaultCaptureFile[] = "TVCAPTUR.INI";

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

void Refuse(CaptureArgs *args, const char *problem)
{
    args->kind = CAPTURE_ARGS_BAD;
    args->file[0] = '\0';
    args->problem = problem;
}

/* Why the name cannot be the capture's file, or null. */
const char *NameProblem(const char *name, size_t length)
{
    if (length == 0)
        return "the file name is empty";
    if (length >= CAPTURE_FILE_SIZE)
        return "the file name is longer than 259 characters";
    if (name[0] == '/' || name[0] == '-')
        return "an option other than /?";
    if (length >= 4 && name[0] == '\\' && name[1] == '\\' && (name[2] == '.' || name[2] == '?') &&
        name[3] == '\\')
        return "the name is a device or namespace path";
    for (size_t i = 0; i < length; ++i) {
        if (name[i] == '*' || name[i] == '?')
            return "the file name holds a wildcard";
        if (name[i] == ':' && i != 1)
            return "the file name holds a colon other than after a drive letter";
        if (name[i] == '"')
            return "a quote inside the file name";
    }
    return NULL;
}

} // namespace

void ParseCaptureArgs(const char *tail, CaptureArgs *args)
{
    const char *p = tail ? tail : "";
    while (IsBlank(*p))
        ++p;
    args->kind = CAPTURE_ARGS_FILE;
    args->problem = NULL;
    if (*p == '\0') {
        memcpy(args->file, kDefaultCaptureFile, sizeof kDefaultCaptureFile);
        return;
    }

    const char *begin = p;
    const char *end;
    if (*p == '"') {
        begin = ++p;
        while (*p && *p != '"')
            ++p;
        if (*p != '"') {
            Refuse(args, "a quote is not closed");
            return;
        }
        end = p++;
    } else {
        while (*p && !IsBlank(*p))
            ++p;
        end = p;
    }
    while (IsBlank(*p))
        ++p;
    if (*p != '\0') {
        Refuse(args, "more than one argument");
        return;
    }

    const size_t length = (size_t)(end - begin);
    if ((length == 2 && (begin[0] == '/' || begin[0] == '-') && begin[1] == '?')) {
        args->kind = CAPTURE_ARGS_USAGE;
        args->file[0] = '\0';
        return;
    }
    const char *problem = NameProblem(begin, length);
    if (problem) {
        Refuse(args, problem);
        return;
    }
    memcpy(args->file, begin, length);
    args->file[length] = '\0';
}
