/* window_layout.cpp - default geometry of the report window. */
#include "window_layout.h"

namespace {

int ValueOrDefault(uint16_t given, int fallback)
{
    return given != 0 ? (int)given : fallback;
}

} // namespace

FrameGeometry ResolveFrameGeometry(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                                   int screenWidth, int screenHeight)
{
    FrameGeometry geometry;
    geometry.x = ValueOrDefault(x, screenWidth / 3);
    geometry.y = ValueOrDefault(y, screenHeight / 3);
    geometry.width = ValueOrDefault(width, 2 * screenWidth / 3);
    geometry.height = ValueOrDefault(height, 2 * screenHeight / 3);
    return geometry;
}
