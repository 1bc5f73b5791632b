/* host_list.cpp - the host suite's list window: a multi-line edit control in
 * a hidden window of the test's thread (or a hidden top-level edit window),
 * whose handle the launch value W passes to the module. The control is
 * subclassed to see the messages the module sends it, and to stop serving
 * or answer late at one of them. */
#include "test_host.h"

#include <stdio.h>

namespace testhost {

namespace {

const char kFrameClass[] = "TalvidraTestHostList";
const char kSuperclassedEdit[] = "TalvidraTestHostEdit";
const char kListProperty[] = "TalvidraTestHostList";

void RegisterFrameClass()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kFrameClass;
    RegisterClassA(&wc);  /* fails harmlessly once registered */
}

/* The "edit" class under a name of our own, with the same procedure: what a
 * framework's edit control looks like from outside. */
const char *SuperclassedEditClass()
{
    WNDCLASSA wc = {};
    if (GetClassInfoA(nullptr, "edit", &wc)) {
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kSuperclassedEdit;
        RegisterClassA(&wc);  /* fails harmlessly once registered */
    }
    return kSuperclassedEdit;
}

} // namespace

HostList::HostList(HostListKind kind)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const DWORD editStyle = WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
    if (kind == HostListKind::TopLevel) {
        edit_ = CreateWindowExA(0, "edit", "", WS_OVERLAPPEDWINDOW | editStyle, 0, 0, 400, 300,
                                nullptr, nullptr, instance, nullptr);
        Subclass();
        return;
    }
    RegisterFrameClass();
    frame_ = CreateWindowExA(0, kFrameClass, "Test host list", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                             300, nullptr, nullptr, instance, nullptr);
    const char *editClass = kind == HostListKind::Superclassed ? SuperclassedEditClass() : "edit";
    edit_ = CreateWindowExA(0, editClass, "", WS_CHILD | WS_VISIBLE | editStyle, 0, 0, 400, 300,
                            frame_, nullptr, instance, nullptr);
    Subclass();
}

HostList::~HostList()
{
    if (editProc_) {
        SetWindowLongPtrA(edit_, GWLP_WNDPROC, (LONG_PTR)editProc_);
        RemovePropA(edit_, kListProperty);
    }
    DestroyWindow(frame_ ? frame_ : edit_);
}

void HostList::Subclass()
{
    if (!edit_)
        return;
    SetPropA(edit_, kListProperty, (HANDLE)this);
    editProc_ = (WNDPROC)SetWindowLongPtrA(edit_, GWLP_WNDPROC, (LONG_PTR)EditProc);
}

LRESULT CALLBACK HostList::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HostList *list = (HostList *)GetPropA(window, kListProperty);
    /* The test's own calls (SetText, Text) pass straight through. */
    if (!InSendMessage())
        return CallWindowProcA(list->editProc_, window, message, wParam, lParam);
    list->received_.push_back(message);
    const size_t n = list->received_.size();
    if (n == list->answerLate_)
        WaitForSingleObject(list->until_, list->limitMs_);
    const LRESULT result = CallWindowProcA(list->editProc_, window, message, wParam, lParam);
    if (n + 1 == list->stopBefore_) {
        ReplyMessage(result);
        list->stoppedUntilSignalled_ =
            WaitForSingleObject(list->until_, list->limitMs_) == WAIT_OBJECT_0;
    }
    return result;
}

void HostList::StopBefore(size_t n, HANDLE until, DWORD limitMs)
{
    stopBefore_ = n;
    until_ = until;
    limitMs_ = limitMs;
    stoppedUntilSignalled_ = false;
}

void HostList::AnswerLate(size_t n, HANDLE until, DWORD ms)
{
    answerLate_ = n;
    until_ = until;
    limitMs_ = ms;
}

std::string HostList::HandleText() const
{
    char text[16];
    snprintf(text, sizeof text, "%08lX", (unsigned long)(UINT_PTR)edit_);
    return text;
}

std::string HostList::Text() const
{
    int length = GetWindowTextLengthA(edit_);
    std::string text(length + 1, '\0');
    int copied = GetWindowTextA(edit_, &text[0], length + 1);
    text.resize(copied > 0 ? copied : 0);
    return text;
}

void HostList::SetText(const char *text)
{
    SetWindowTextA(edit_, text);
}

void HostList::SetLimit(UINT characters)
{
    SendMessageA(edit_, EM_SETLIMITTEXT, characters, 0);
}

} // namespace testhost
