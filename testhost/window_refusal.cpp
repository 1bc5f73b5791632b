/* window_refusal.cpp - installing the hook library that refuses the module's
 * report window (window_refusal_hook.cpp) for the whole desktop, and closing
 * the box the module shows then. */
#include "test_host.h"
#include "test_paths.h"

namespace testhost {

const char kRefusedWindowVariable[] = "TALVIDRA_REFUSE_WINDOW";

WindowRefusalHook::WindowRefusalHook()
{
    library_ = LoadLibraryA(WINDOW_REFUSAL_HOOK_DLL);
    HOOKPROC proc = library_ ? (HOOKPROC)GetProcAddress(library_, "RefuseReportWindow") : nullptr;
    hook_ = proc ? SetWindowsHookExA(WH_CBT, proc, library_, 0) : nullptr;
}

WindowRefusalHook::~WindowRefusalHook()
{
    if (hook_)
        UnhookWindowsHookEx(hook_);
    if (library_)
        FreeLibrary(library_);
}

::testing::AssertionResult WindowRefusalHook::Installed() const
{
    if (hook_)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no hook of " << WINDOW_REFUSAL_HOOK_DLL << ": error "
                                         << GetLastError();
}

bool PressOkInABoxOutside(DWORD except)
{
    HWND box = FindWindowA("#32770", nullptr);
    DWORD owner = 0;
    if (box)
        GetWindowThreadProcessId(box, &owner);
    if (!box || owner == except)
        return false;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return true;
}

} // namespace testhost
