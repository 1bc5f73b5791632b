/* screen_text.cpp - turning console cells into lines of text. */
#include "screen_text.h"

namespace testhost {

std::string ScreenText(const char *cells, int width, int height)
{
    std::string text;
    size_t kept = 0;  /* length up to the last row with text */
    for (int row = 0; row < height; ++row) {
        std::string line(cells + (size_t)row * width, (size_t)width);
        size_t end = line.find_last_not_of(" \0", std::string::npos, 2);
        line.resize(end == std::string::npos ? 0 : end + 1);
        text += line + "\n";
        if (!line.empty())
            kept = text.size();
    }
    text.resize(kept);
    return text;
}

} // namespace testhost
