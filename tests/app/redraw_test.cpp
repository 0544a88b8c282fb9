// Drawing again only where a frame changed leaves every frame as drawing all of it would.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"
#include "playtest/rig.h"
#include "support/game_test.h"
#include "support/shown_window.h"

namespace vosk {
namespace {

struct Screen {
    const char* name;
    const char* script;
    const char* during;  ///< Played halfway, while frames are compared.
    /// On the desktop, an X window that keeps its picture is drawn on itself; elsewhere the picture lies on a canvas.
    Window::Kind kind = Window::Kind::Offscreen;
};

/// Channels may differ by rounding where a triangle was cut at an area's edge.
constexpr int Tolerance = 3;
/// Pixels of a frame that may differ by more. Where a slanted side is cut, the driver snaps the new corners to its grid
/// of sub-pixels, which moves the side by a fraction of a sub-pixel: a pixel whose centre lies that close to the side
/// may then be left out, or taken in. A fault at an area's edge, or of a whole mask, spoils hundreds.
constexpr std::size_t MostMovedPixels = 8;
constexpr int Frames = 40;

class RedrawTest : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    RedrawTest() : GameTest(DrawingOnThisThread()) {}

    static engine::Texture Shoot(const engine::DrawList& list, Renderer& renderer) {
        renderer.Render(list);
        engine::Texture picture = renderer.ReadPixels();
        renderer.Present();
        return picture;
    }

    void SetUp() override {
        const Window::Kind kind = GetParam().kind;
        if (kind == Window::Kind::Desktop && !std::getenv("DISPLAY")) {
            GTEST_SKIP() << "there is no X server";
        }
        changedWindow.emplace(kind, engine::Vec2{540, 960});
        wholeWindow.emplace(kind, engine::Vec2{540, 960});
        changed.emplace(changedWindow->Handle(), GlRenderer::Redraw::Changed);
        whole.emplace(wholeWindow->Handle(), GlRenderer::Redraw::Whole);
        // Else the test would not show what it says.
        if (kind == Window::Kind::Desktop) {
            ASSERT_TRUE(changed->DrawsOnWindow());
            // Apart, so that what one shows is not the other's.
            SDL_SetWindowPosition(changedWindow->Handle(), 0, 0);
            SDL_SetWindowPosition(wholeWindow->Handle(), 740, 0);
            SDL_PumpEvents();
        }
    }

    /// Unless the window is offscreen, that it shows `drawn`, the frame just presented, exactly, with bars beside it
    /// where the window is larger.
    void ExpectShown(const engine::Texture& drawn, int frame) const {
        const ShownWindow shown(changedWindow->Handle());
        if (!shown) return;
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(changedWindow->Handle(), &width, &height);
        const engine::Texture picture = shown.Read(width, height);
        ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(width) * height * 4);
        const int left = (width - drawn.width) / 2;
        const int top = (height - drawn.height) / 2;
        std::size_t differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                SDL_Color expected = Renderer::BarColor;
                if (x >= left && x < left + drawn.width && y >= top && y < top + drawn.height) {
                    const auto* rgba = &drawn.rgba[(static_cast<std::size_t>(y - top) * drawn.width + x - left) * 4];
                    expected = {rgba[0], rgba[1], rgba[2], 0xFF};
                }
                // The screen shows no alpha.
                const auto* rgba = &picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                differing += rgba[0] != expected.r || rgba[1] != expected.g || rgba[2] != expected.b;
            }
        }
        EXPECT_EQ(differing, 0U) << "frame " << frame << " as the window shows it";
    }

    std::optional<Window> changedWindow;
    std::optional<Window> wholeWindow;
    std::optional<GlRenderer> changed;
    std::optional<GlRenderer> whole;
};

TEST_P(RedrawTest, DrawsEachFrameAsAWholeRedrawWould) {
    Play(GetParam().script);
    double least = 1;
    double most = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame == Frames / 2) Play(GetParam().during);
        Play("wait 0.017");
        engine::DrawList list;
        list.pixelScale = changed->PixelScale();
        playtest.GetRig().Game().Draw(list);
        const engine::Texture drawn = Shoot(list, *changed);
        const engine::Texture expected = Shoot(list, *whole);
        if (frame > 0) {
            least = std::min(least, changed->RedrawnShare());
            most = std::max(most, changed->RedrawnShare());
        }
        ASSERT_EQ(drawn.rgba.size(), expected.rgba.size());
        int worst = 0;
        std::size_t differing = 0;
        std::size_t first = 0;
        for (std::size_t pixel = 0; pixel < drawn.rgba.size() / 4; ++pixel) {
            int difference = 0;
            for (std::size_t i = pixel * 4; i < pixel * 4 + 4; ++i) {
                difference = std::max(difference, std::abs(drawn.rgba[i] - expected.rgba[i]));
            }
            if (difference > Tolerance && differing++ == 0) first = pixel;
            worst = std::max(worst, difference);
        }
        ASSERT_LE(differing, MostMovedPixels) << "frame " << frame << ", worst difference " << worst << ", first at x "
                                              << first % drawn.width << " y " << first / drawn.width;
        ExpectShown(drawn, frame);
    }
    // Something changed, and not everything: else the comparison shows nothing.
    EXPECT_LT(least, 0.5);
    EXPECT_GT(most, 0);
}

TEST_P(RedrawTest, DrawsInTheViewportWhereverItLies) {
    Play(GetParam().script);
    engine::DrawList list;
    list.pixelScale = changed->PixelScale();
    playtest.GetRig().Game().Draw(list);
    const engine::Texture before = Shoot(list, *changed);
    // Wider, the window sets the viewport of the same size between bars. The picture is as it was, but for the
    // rounding of corners that now lie elsewhere; the first frames are given time for the display to take the size.
    for (SDL_Window* window : {changedWindow->Handle(), wholeWindow->Handle()}) SDL_SetWindowSize(window, 740, 960);
    SDL_PumpEvents();
    for (int frame = 0; frame < 5; ++frame) {
        const engine::Texture after = Shoot(list, *changed);
        ASSERT_EQ(after.rgba.size(), before.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < after.rgba.size(); ++i) {
            differing += std::abs(after.rgba[i] - before.rgba[i]) > Tolerance;
        }
        if (frame >= 2) {
            EXPECT_EQ(differing, 0U) << "frame " << frame << " after the window grew";
            ExpectShown(after, frame);
        }
    }
}

using ShownWindowTest = RedrawTest;

TEST_P(ShownWindowTest, ShowsAllOfTheFrameAgainOnceTheScreenLostIt) {
    Play(GetParam().script);
    const ShownWindow shown(changedWindow->Handle());
    if (!shown) GTEST_SKIP() << "the window cannot be read back where it lies";
    for (int frame = 0; frame < 4; ++frame) {
        Play("wait 0.017");
        if (frame == 2) {
            shown.Spoil();
            SDL_PumpEvents();
        }
        engine::DrawList list;
        list.pixelScale = changed->PixelScale();
        playtest.GetRig().Game().Draw(list);
        const engine::Texture drawn = Shoot(list, *changed);
        // Else the frame after the loss would show it wherever it did not change.
        if (frame > 0) {
            EXPECT_LT(changed->RedrawnShare(), 0.5);
        }
        ExpectShown(drawn, frame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RedrawTest,
    testing::Values(Screen{"LateMine", "include _late.play\n start\n wait 2", "tap ButtonBoost"},
                    Screen{"DialogOverTheMine", "include _middle.play\n start\n wait 1", "tap ButtonDailyReward"},
                    Screen{"WorldMap", "include _middle.play\n start\n wait 1\n tap ButtonWorldmap\n wait 2",
                           "drag 540 1200 540 700"},
                    Screen{"Laboratory",
                           "include _middle.play\n start\n wait 1\n tap ButtonWorldmap\n wait 1\n tap "
                           "ButtonResearchLab\n wait 2",
                           "drag 540 1400 540 900"}),
    [](const auto& info) { return std::string(info.param.name); });

// Run by ctest under an X server of its own (tests/window).
INSTANTIATE_TEST_SUITE_P(Windows, RedrawTest,
                         testing::Values(Screen{"LateMine", "include _late.play\n start\n wait 2", "tap ButtonBoost",
                                                Window::Kind::Desktop},
                                         Screen{"DialogOverTheMine", "include _middle.play\n start\n wait 1",
                                                "tap ButtonDailyReward", Window::Kind::Desktop}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Windows, ShownWindowTest,
                         testing::Values(Screen{"LateMine", "include _late.play\n start\n wait 2", "",
                                                Window::Kind::Desktop}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vosk
