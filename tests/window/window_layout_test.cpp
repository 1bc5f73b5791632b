// Where the report window opens: given values are kept, a 0 takes a share of
// the screen, multiplied before the truncating division.
#include <gtest/gtest.h>

#include "window/window_layout.h"

namespace {

TEST(WindowLayout, ZeroTakesTheScreenShare)
{
    const struct {
        uint16_t x, y, width, height;
        int screenWidth, screenHeight;
        FrameGeometry expected;
    } cases[] = {
        {0, 0, 0, 0, 1024, 768, {341, 256, 682, 512}},
        /* 2 * 1001 / 3 = 667, while 2 * (1001 / 3) would give 666 */
        {0, 0, 0, 0, 1001, 700, {333, 233, 667, 466}},
        {10, 20, 300, 200, 1024, 768, {10, 20, 300, 200}},
        {10, 0, 0, 200, 1024, 768, {10, 256, 682, 200}},
        {0, 65535, 65535, 0, 640, 480, {213, 65535, 65535, 320}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x"
                                        << c.height << " on " << c.screenWidth << "x"
                                        << c.screenHeight);
        const FrameGeometry g =
            ResolveFrameGeometry(c.x, c.y, c.width, c.height, c.screenWidth, c.screenHeight);
        EXPECT_EQ(c.expected.x, g.x);
        EXPECT_EQ(c.expected.y, g.y);
        EXPECT_EQ(c.expected.width, g.width);
        EXPECT_EQ(c.expected.height, g.height);
    }
}

} // namespace
