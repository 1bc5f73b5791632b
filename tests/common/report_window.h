/* report_window.h - the module's report window as another program reaches
 * it: its text list, keys typed into it, the clipboard, and the save
 * dialog it opens. */
#ifndef TALVIDRA_TEST_REPORT_WINDOW_H
#define TALVIDRA_TEST_REPORT_WINDOW_H

#include <windows.h>

#include <string>
#include <vector>

namespace windowtest {

/* The launch values of the host suite for the module's own window (W = 0). */
extern const char kOwnWindowTail[];

/* SendMessageA across the processes, bounded so that a hung module fails
 * the test instead of hanging it. */
LRESULT SendAcross(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* The text list of the frame (control IDC_TEXTLIST). */
HWND ListOf(HWND frame);
/* The list's whole text, read with WM_GETTEXT across the processes. */
std::string ListText(HWND list);
void SetListText(HWND list, const std::string &text);
/* The list's selection as EM_GETSEL packs it: start in the low word. */
DWORD ListSelection(HWND list);

/* Makes the frame the foreground window; true once it is the foreground
 * window and no dialog of its process is in front of it. */
bool MakeForeground(HWND frame);
/* A chord as the user types it: the keys down in order, up in reverse. */
void PressKeys(const std::vector<WORD> &keys);

std::string ClipboardText();
void SetClipboardText(const std::string &text);

/* The visible dialogs (class "#32770": message boxes, the save dialog) of
 * the process. */
std::vector<HWND> DialogsOf(DWORD processId);
/* The visible save dialog of the process (a "#32770" window with a
 * file-name field), or nullptr. */
HWND FindSaveDialog(DWORD processId);
/* The first description in the dialog's file-type list. */
std::string FirstFileType(HWND dialog);
/* Types the name into the file-name field and presses the dialog's OK. */
void SubmitFileName(HWND dialog, const std::string &name);

/* Returns once the window's thread has handled everything sent before
 * (a message sent to it is taken only when the thread is idle again). */
void Sync(HWND window);

} // namespace windowtest

#endif
