/* window_layout.h - where the report window opens, and the size of the list
 * font for the SmallFont setting. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_WINDOW_LAYOUT_H
#define TALVIDRA_WINDOW_LAYOUT_H

#include <stdint.h>

struct FrameGeometry {
    int x, y, width, height;
};

/* Each given value that is non-zero is taken as it is; a 0 takes the default:
 * x and y a third of the screen's width and height, width and height two
 * thirds of them (multiplied before the truncating division). */
FrameGeometry ResolveFrameGeometry(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                                   int screenWidth, int screenHeight);

#endif
