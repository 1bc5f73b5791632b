/* window_commands.cpp - Save As (the list's text and a closing line into a
 * log file the user picks), Copy, About and the two notices of the report
 * window.
 *
 * Save As keeps the list's text in one movable global block for the length of
 * the write; that block is the window's own and never used on the report path. */
#include "window_commands.h"

#include <commdlg.h>
#include <stddef.h>

#include "output/list_sink.h"
#include "resource.h"
#include "strings/local_strings.h"

namespace {

/* The save dialog description as every 32-bit Windows knows it: the fields
 * up to lpTemplateName (no pvReserved, dwReserved, FlagsEx), 76 bytes. */
const DWORD kSaveDialogSize = offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR);
static_assert(kSaveDialogSize == 76, "the 32-bit save dialog description is 76 bytes");
const DWORD kSaveDialogFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
static_assert(kSaveDialogFlags == 0x8806, "save dialog flags");
const char kLogExtension[] = "log";
enum { SAVE_PATH_SIZE = 280, TEXT_BLOCK_SLACK = 10 };

/* Writes all of data; FALSE when the file took fewer bytes (a full disk). */
BOOL WriteWhole(HFILE file, const char *data, long length)
{
    return _hwrite(file, data, length) == length;
}

/* The list's text and the trailer into the open file. Returns 0 or a save
 * error code. */
int WriteListText(ModuleContext *ctx, HFILE file, const char *trailer)
{
    const LRESULT length = SendMessageA(ctx->hwndList, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0 || length > MAX_SAVED_LENGTH)
        return SAVE_ERROR_LENGTH;

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)length + TEXT_BLOCK_SLACK);
    if (!block)
        return SAVE_ERROR_ALLOC;
    char *text = (char *)GlobalLock(block);
    if (!text) {
        GlobalFree(block);
        return SAVE_ERROR_LOCK;
    }

    const LRESULT copied = SendMessageA(ctx->hwndList, WM_GETTEXT, (WPARAM)(length + 1),
                                        (LPARAM)text);
    const BOOL written = WriteWhole(file, text, (long)copied)
                         && WriteWhole(file, trailer, lstrlenA(trailer));
    GlobalUnlock(block);
    GlobalFree(block);
    return written ? 0 : SAVE_ERROR_WRITE;
}

} // namespace

void SaveListAs(ModuleContext *ctx)
{
    /* A refresh can run inside the dialog's modal loop (a second start of the
     * module posts one) and reuse every text buffer of the lookup ring, so the
     * trailer is kept in a buffer of its own. */
    char trailer[LOCAL_STRING_SIZE];
    lstrcpynA(trailer, LoadLocalString(IDS_LOG_TRAILER), sizeof trailer);

    /* The filter is NUL-separated; copied with two NULs behind the longest
     * text the lookup can return, so the list always ends. */
    char filter[LOCAL_STRING_SIZE + 2];
    ZeroMemory(filter, sizeof filter);
    CopyMemory(filter, LoadLocalString(IDS_LOG_FILTER), LOCAL_STRING_SIZE);

    char path[SAVE_PATH_SIZE];
    path[0] = '\0';

    OPENFILENAMEA dialog;
    ZeroMemory(&dialog, sizeof dialog);
    dialog.lStructSize = kSaveDialogSize;
    dialog.hwndOwner = ctx->hwndMain;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = path;
    dialog.nMaxFile = SAVE_PATH_SIZE;
    dialog.Flags = kSaveDialogFlags;
    dialog.lpstrDefExt = kLogExtension;
    if (!GetSaveFileNameA(&dialog))
        return;

    HFILE file = _lcreat(path, 0);
    if (file == HFILE_ERROR) {
        ReportSaveError(ctx, SAVE_ERROR_CREATE);
        return;
    }
    /* As after the other failures, the file stays as far as it was written;
     * the two boxes tell the user that the log is not complete. */
    int error = WriteListText(ctx, file, trailer);
    if (_lclose(file) == HFILE_ERROR && error == 0)
        error = SAVE_ERROR_WRITE;
    if (error != 0)
        ReportSaveError(ctx, error);
}

void ReportSaveError(ModuleContext *ctx, int code)
{
    char text[12];
    wsprintfA(text, "%i", code);
    MessageBoxA(ctx->hwndList, text, NULL, MB_OK);
    MessageBoxA(ctx->hwndList, LoadLocalString(IDS_SAVE_FAILED), NULL, MB_ICONINFORMATION);
}

void CopyListSelection(ModuleContext *ctx)
{
    SendMessageA(ctx->hwndList, WM_COPY, 0, 0);
}

void ShowAboutBox(ModuleContext *ctx)
{
    const char *text = LoadLocalString(IDS_ABOUT_TEXT);
    MessageBoxA(ctx->hwndMain, text, LoadLocalString(IDS_ABOUT_CAPTION), MB_ICONINFORMATION);
}

void ShowNotSupportedNotice(ModuleContext *ctx)
{
    /* An empty caption, not a null one: the title bar stays blank. */
    MessageBoxA(ctx->hwndMain, LoadLocalString(IDS_NOT_SUPPORTED), "", MB_ICONINFORMATION);
}

void ShowListFullNotice(ModuleContext *ctx)
{
    MessageBoxA(ctx->hwndMain, LoadLocalString(IDS_LIST_FULL), NULL, MB_ICONERROR);
    bListFull = TRUE;
}
