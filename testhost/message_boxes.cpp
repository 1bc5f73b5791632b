/* message_boxes.cpp - the program's message boxes as the user sees them.
 *
 * A message box is a visible top-level dialog (class "#32770") of the
 * program's process holding only static controls and buttons; its text is
 * control 0xFFFF. Other dialogs of the program (the save dialog, with its
 * file-name field) are left to the test. */
#include "box_watch.h"

#include <algorithm>
#include <ostream>

namespace testhost {

namespace {

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

struct Controls {
    bool onlyStaticsAndButtons = true;
    HWND icon = nullptr;
    std::vector<int> buttons;
    int defaultButton = 0;
};

BOOL CALLBACK CollectControl(HWND control, LPARAM param)
{
    Controls *controls = (Controls *)param;
    std::string cls = ClassOf(control);
    LONG style = GetWindowLongA(control, GWL_STYLE);
    if (lstrcmpiA(cls.c_str(), "Static") == 0) {
        if ((style & SS_TYPEMASK) == SS_ICON && !controls->icon)
            controls->icon = control;
    } else if (lstrcmpiA(cls.c_str(), "Button") == 0) {
        int id = GetDlgCtrlID(control);
        controls->buttons.push_back(id);
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !controls->defaultButton)
            controls->defaultButton = id;
    } else {
        controls->onlyStaticsAndButtons = false;
    }
    return TRUE;
}

/* GetDlgItemTextA, but a program that hangs (or sits in the debugger) does
 * not hang the test with it: false when the program did not answer. A box
 * shown after the program answered no message for a while (a long report
 * run) counts as hung until its own loop has started. */
bool ReadDialogItemText(HWND dialog, int id, std::string *out)
{
    char text[8192] = "";
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text, (LPARAM)text,
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return false;
    out->assign(text, copied < sizeof text ? copied : 0);
    return true;
}

std::string WindowText(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct BoxSearch {
    DWORD pid;
    const std::vector<HWND> *answered;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM param)
{
    BoxSearch *search = (BoxSearch *)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != search->pid || !IsWindowVisible(window) || ClassOf(window) != "#32770")
        return TRUE;
    const std::vector<HWND> &answered = *search->answered;
    if (std::find(answered.begin(), answered.end(), window) == answered.end())
        search->found.push_back(window);
    return TRUE;
}

int ChosenButton(const MessageBoxSeen &box, const BoxAnswer &answer)
{
    int id = answer ? answer(box) : 0;
    if (id != 0)
        return id;
    if (box.defaultButton != 0)
        return box.defaultButton;
    return box.buttons.empty() ? IDOK : box.buttons.front();
}

} // namespace

const char *BoxIconName(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None: return "none";
    case BoxIcon::Error: return "error";
    case BoxIcon::Warning: return "warning";
    case BoxIcon::Information: return "information";
    case BoxIcon::Question: return "question";
    case BoxIcon::Unknown: break;
    }
    return "unknown";
}

std::ostream &operator<<(std::ostream &out, const MessageBoxSeen &box)
{
    out << "{caption \"" << box.caption << "\", text \"" << box.text << "\", icon "
        << BoxIconName(box.icon) << (box.hasOwner ? ", owned" : ", no owner") << ", buttons";
    for (int id : box.buttons)
        out << " " << id;
    return out << ", pressed " << box.pressed << "}";
}

void ServeMessageBoxes(DWORD pid, const BoxAnswer &answer, std::vector<MessageBoxSeen> *seen,
                       std::vector<HWND> *answered)
{
    answered->erase(std::remove_if(answered->begin(), answered->end(),
                                   [](HWND window) { return !IsWindow(window); }),
                    answered->end());
    BoxSearch search = {pid, answered, {}};
    EnumWindows(CollectBox, (LPARAM)&search);
    for (HWND window : search.found) {
        Controls controls;
        EnumChildWindows(window, CollectControl, (LPARAM)&controls);
        if (!controls.onlyStaticsAndButtons || !GetDlgItem(window, 0xFFFF))
            continue;
        MessageBoxSeen box;
        if (!ReadDialogItemText(window, 0xFFFF, &box.text))
            continue; /* not answering yet: seen again on the next round */
        box.caption = WindowText(window);
        box.icon = controls.icon ? IdentifyBoxIcon(controls.icon) : BoxIcon::None;
        box.hasOwner = GetWindow(window, GW_OWNER) != nullptr;
        box.buttons = controls.buttons;
        std::sort(box.buttons.begin(), box.buttons.end());
        box.defaultButton = controls.defaultButton;
        box.pressed = ChosenButton(box, answer);
        seen->push_back(box);
        answered->push_back(window);
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(box.pressed, BN_CLICKED),
                     (LPARAM)GetDlgItem(window, box.pressed));
    }
}

} // namespace testhost
