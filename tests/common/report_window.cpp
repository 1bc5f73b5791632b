/* report_window.cpp - reaching the report window of a started module from
 * the test's process: messages across the processes, keyboard input, the
 * clipboard and the save dialog. */
#include "report_window.h"

#include <vector>

#include "resource.h"

namespace windowtest {

namespace {

/* Long enough for a report run or a slow Wine, short enough that a hung
 * module fails the test instead of hanging it. */
const UINT kSendTimeoutMs = 30000;

/* Control ids of the save dialog: the file-name field is a combo box in the
 * Explorer-style dialog and an edit field in the older one. */
const int kFileNameCombo = 0x47C;
const int kFileNameEdit = 0x480;
const int kFileTypeCombo = 0x470;

struct DialogSearch {
    DWORD processId;
    std::vector<HWND> dialogs;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM param)
{
    DialogSearch *search = (DialogSearch *)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (pid == search->processId && IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0)
        search->dialogs.push_back(window);
    return TRUE;
}

HWND FileNameField(HWND dialog)
{
    HWND field = GetDlgItem(dialog, kFileNameCombo);
    return field ? field : GetDlgItem(dialog, kFileNameEdit);
}

} // namespace

std::vector<HWND> DialogsOf(DWORD processId)
{
    DialogSearch search = {processId, {}};
    EnumWindows(CollectDialog, (LPARAM)&search);
    return search.dialogs;
}

const char kOwnWindowTail[] = "W=00000000 X=0000 Y=0000 X2=0000 Y2=0000 A=0";

LRESULT SendAcross(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result);
    return (LRESULT)result;
}

HWND ListOf(HWND frame)
{
    return GetDlgItem(frame, IDC_TEXTLIST);
}

std::string ListText(HWND list)
{
    const LRESULT length = SendAcross(list, WM_GETTEXTLENGTH, 0, 0);
    std::string text((size_t)length + 1, '\0');
    const LRESULT copied = SendAcross(list, WM_GETTEXT, (WPARAM)text.size(), (LPARAM)&text[0]);
    text.resize((size_t)copied);
    return text;
}

void SetListText(HWND list, const std::string &text)
{
    SendAcross(list, WM_SETTEXT, 0, (LPARAM)text.c_str());
}

DWORD ListSelection(HWND list)
{
    return (DWORD)SendAcross(list, EM_GETSEL, 0, 0);
}

bool MakeForeground(HWND frame)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(frame, &processId);
    if (!DialogsOf(processId).empty())
        return false;
    if (GetForegroundWindow() != frame)
        SetForegroundWindow(frame);
    return GetForegroundWindow() == frame;
}

void PressKeys(const std::vector<WORD> &keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(NULL))
        return text;
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data) {
        const char *locked = (const char *)GlobalLock(data);
        if (locked)
            text = locked;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::string &text)
{
    if (!OpenClipboard(NULL))
        return;
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (data) {
        CopyMemory(GlobalLock(data), text.c_str(), text.size() + 1);
        GlobalUnlock(data);
        if (!SetClipboardData(CF_TEXT, data))
            GlobalFree(data);
    }
    CloseClipboard();
}

HWND FindSaveDialog(DWORD processId)
{
    for (HWND dialog : DialogsOf(processId))
        if (FileNameField(dialog))
            return dialog;
    return nullptr;
}

std::string FirstFileType(HWND dialog)
{
    /* The dialog's controls are Unicode windows; their list text is read in
     * Unicode, as the dialog keeps it, and turned into the ANSI code page. */
    HWND types = GetDlgItem(dialog, kFileTypeCombo);
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(types, CB_GETLBTEXTLEN, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &length)
        || (LRESULT)length == CB_ERR)
        return std::string();
    std::vector<WCHAR> wide(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(types, CB_GETLBTEXT, 0, (LPARAM)wide.data(), SMTO_NORMAL, kSendTimeoutMs,
                        &copied);
    char text[512] = "";
    WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, text, sizeof text, NULL, NULL);
    return text;
}

void SubmitFileName(HWND dialog, const std::string &name)
{
    SendAcross(FileNameField(dialog), WM_SETTEXT, 0, (LPARAM)name.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 (LPARAM)GetDlgItem(dialog, IDOK));
}

void Sync(HWND window)
{
    SendAcross(window, WM_NULL, 0, 0);
}

} // namespace windowtest
