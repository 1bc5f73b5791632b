/* box_watch.h - finding, recording and answering the message boxes of a
 * started program (inside the test host). */
#ifndef TALVIDRA_BOX_WATCH_H
#define TALVIDRA_BOX_WATCH_H

#include "test_host.h"

namespace testhost {

/* Records and answers every visible message box of process pid that is not
 * yet in answered (boxes already answered but not yet gone). */
void ServeMessageBoxes(DWORD pid, const BoxAnswer &answer, std::vector<MessageBoxSeen> *seen,
                       std::vector<HWND> *answered);

/* Which stock icon the icon control of a message box shows, compared pixel
 * by pixel with the stock icons drawn here (icon handles do not cross
 * processes). None when the control holds no icon. */
BoxIcon IdentifyBoxIcon(HWND iconControl);

} // namespace testhost

#endif
