/* window_refusal_hook.cpp - REFUSEWN.DLL, a CBT hook the tests install for
 * the whole desktop (WindowRefusalHook, test_host.h): in every program the
 * system loads it into, it refuses the creation of the module's report
 * window, as a system low on resources would. TALVIDRA_REFUSE_WINDOW in the
 * program's environment names the window refused: "frame" (the window of
 * class BRMRWAPP) or "list" (the edit control inside it). Other programs,
 * and other windows of the module (its message boxes), are left alone. */
#include <windows.h>

namespace {

const char kFrameClass[] = "BRMRWAPP";

bool ClassIs(HWND window, const char *name)
{
    char className[16] = "";
    return window && GetClassNameA(window, className, sizeof className) &&
           lstrcmpiA(className, name) == 0;
}

bool Refused(HWND window, const CBT_CREATEWNDA *create)
{
    char refused[8] = "";
    GetEnvironmentVariableA("TALVIDRA_REFUSE_WINDOW", refused, sizeof refused);
    if (lstrcmpA(refused, "frame") == 0)
        return ClassIs(window, kFrameClass);
    if (lstrcmpA(refused, "list") == 0)
        return ClassIs(window, "edit") && ClassIs(create->lpcs->hwndParent, kFrameClass);
    return false;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseReportWindow(int code, WPARAM wParam,
                                                                      LPARAM lParam)
{
    if (code == HCBT_CREATEWND && Refused((HWND)wParam, (const CBT_CREATEWNDA *)lParam))
        return 1;
    return CallNextHookEx(NULL, code, wParam, lParam);
}
