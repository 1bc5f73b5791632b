/* screen_text.h - a console screen's character cells as text.
 * Plain logic: no <windows.h>. */
#ifndef TALVIDRA_SCREEN_TEXT_H
#define TALVIDRA_SCREEN_TEXT_H

#include <string>

namespace testhost {

/* cells: width * height characters, row after row. Each row loses its
 * trailing blanks and gets a '\n'; the blank rows at the end are dropped. */
std::string ScreenText(const char *cells, int width, int height);

} // namespace testhost

#endif
