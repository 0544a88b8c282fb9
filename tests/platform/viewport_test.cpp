/*
 * Checks that a window of any shape shows a screen 1080 wide, centred between bars.
 */
#include "platform/viewport.h"

#include <gtest/gtest.h>

namespace vosk {
namespace {

using engine::Vec2;

TEST(ViewportTest, FitsTheScreenBetweenBars) {
    struct Case {
        Vec2 window;
        float screenHeight;
        Vec2 upperLeft;  ///< Of the screen, in the window.
    };
    // The second window has a scale of 960 / 1920 = 0.5, so the screen takes 540 of its 1540 and
    // leaves 500 on either side.
    const Case cases[] = {{{540, 1080}, 2160, {0, 0}}, {{1540, 960}, 1920, {500, 0}}, {{540, 1370}, 2340, {0, 100}}};
    for (const auto& [window, screenHeight, upperLeft] : cases) {
        const engine::Screen screen = Viewport::ScreenFor(window);
        EXPECT_EQ(screen.size, (Vec2{1080, screenHeight}));
        const Viewport viewport(window, screen);
        EXPECT_EQ(viewport.ToScreen(upperLeft), (Vec2{0, screenHeight}));
        EXPECT_EQ(viewport.ToWindow({1080, 0}), window - upperLeft);
    }
}

}  // namespace
}  // namespace vosk
