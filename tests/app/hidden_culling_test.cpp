// Leaving out what lies under opaque pictures changes no screen of the game, nor does the way it is drawn.

#include <SDL.h>
#include <cstdlib>

#include "engine/render/draw_list.h"
#include "platform/gl_renderer.h"
#include "platform/sdl_renderer.h"
#include "platform/window.h"
#include "playtest/rig.h"
#include "support/game_test.h"

namespace vosk {
namespace {

struct Screen {
    const char* name;
    const char* script;
};

/// Channels may differ by rounding where a cut edge falls inside a pixel; a worse difference is a fault.
constexpr int Tolerance = 3;

/// Design pixels squared, counted once for each time they are drawn.
double DrawnArea(const engine::DrawList& list) {
    double area = 0;
    for (const auto& command : list.commands) {
        if (command.kind != engine::DrawList::Command::Kind::Draw) continue;
        for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
            const auto& a = list.vertices[list.indices[i]];
            const auto& b = list.vertices[list.indices[i + 1]];
            const auto& c = list.vertices[list.indices[i + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

class HiddenCullingTest : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    HiddenCullingTest() : GameTest(DrawingOnThisThread()) {}

    engine::Texture Shoot(bool cullHidden, Renderer& renderer) {
        engine::DrawList list;
        list.pixelScale = renderer.PixelScale();
        list.cullHidden = cullHidden;
        playtest.GetRig().Game().Draw(list);
        (cullHidden ? culled : whole) = DrawnArea(list);
        renderer.Render(list);
        engine::Texture picture = renderer.ReadPixels();
        renderer.Present();
        return picture;
    }

    /// The number of channels that differ by more than the tolerance, and the worst difference.
    static std::pair<std::size_t, int> Compare(const engine::Texture& before, const engine::Texture& after) {
        int worst = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < before.rgba.size(); ++i) {
            const int difference = std::abs(before.rgba[i] - after.rgba[i]);
            worst = std::max(worst, difference);
            differing += difference > Tolerance;
        }
        return {differing, worst};
    }

    Window window{Window::Kind::Offscreen, engine::Vec2{540, 960}};
    GlRenderer renderer{window.Handle()};
    double whole = 0;
    double culled = 0;
};

TEST_P(HiddenCullingTest, LeavesThePictureAsItWas) {
    Play(GetParam().script);
    const engine::Texture before = Shoot(false, renderer);
    const engine::Texture after = Shoot(true, renderer);
    ASSERT_EQ(before.rgba.size(), after.rgba.size());
    const auto [differing, worst] = Compare(before, after);
    EXPECT_EQ(differing, 0U) << "worst difference " << worst;
    EXPECT_LT(culled, whole) << "nothing was left out";
}

TEST_P(HiddenCullingTest, DrawsTheSameThroughSdlsRenderer) {
    // In a wider window, with bars at the sides.
    Window wide{Window::Kind::Offscreen, engine::Vec2{600, 960}};
    SdlRenderer sdl{wide.Handle()};
    GlRenderer direct{wide.Handle()};
    Play(GetParam().script);
    const engine::Texture expected = Shoot(true, sdl);
    const engine::Texture drawn = Shoot(true, direct);
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.rgba.size(), expected.rgba.size());
    const auto [differing, worst] = Compare(expected, drawn);
    EXPECT_EQ(differing, 0U) << "worst difference " << worst;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HiddenCullingTest,
    testing::Values(
        Screen{"LateMine", "include _late.play\n start\n wait 2"},
        Screen{"DialogOverTheMine", "include _middle.play\n start\n wait 1\n tap ButtonDailyReward\n wait 1"},
        Screen{"WorldMap", "include _middle.play\n start\n wait 1\n tap ButtonWorldmap\n wait 2"},
        Screen{"Laboratory",
               "include _middle.play\n start\n wait 1\n tap ButtonWorldmap\n wait 1\n tap ButtonResearchLab\n wait 2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vosk
