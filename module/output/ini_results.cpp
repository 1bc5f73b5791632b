/* ini_results.cpp - result keys of section "Settings" of the INI results
 * file szOutputFile, written through the platform's profile-file calls,
 * which keep every other key and section of the file as it was. A key the
 * profile call refuses, or a file found cut (ini_whole.h), is the sink's
 * failure: no more keys are written. */
#include "ini_results.h"

#include "ini_whole.h"
#include "module_context.h"
#include "sink_failure.h"

namespace {

const char kResultsSection[] = "Settings";

enum { FLAG_TEXT_SIZE = 36 };

} // namespace

BOOL WriteResultString(const char *key, const char *value)
{
    /* The profile call deletes the key for a null value and the whole
     * section for a null key; a results writer must never remove anything. */
    if (!key || !value || SinkFailed())
        return FALSE;
    const char *path = g_Context.szOutputFile;
    if (!IniWholeBeforeKey(path))
        return FALSE;
    if (!WritePrivateProfileStringA(kResultsSection, key, value, path)) {
        NoteSinkFailure("a write failed", GetLastError());
        return FALSE;
    }
    return IniWholeAfterKey(path, kResultsSection, key, value);
}

void IniResultsBegin(void)
{
    IniWholeReset();
}

BOOL IniResultsEnd(void)
{
    return IniWholeEnd(g_Context.szOutputFile);
}

BOOL WriteResultFlag(const char *key, DWORD value)
{
    char text[FLAG_TEXT_SIZE];
    wsprintfA(text, "%lu", (unsigned long)value);
    return WriteResultString(key, text);
}
