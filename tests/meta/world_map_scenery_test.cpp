#include <gmock/gmock.h>

#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "meta/world_map/cloud.h"
#include "meta/world_map/gesture_controller.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using Direction = GestureController::DraggedDirection;

TEST(Swipes, TheLongerSideWinsAndATieIsVertical) {
    const std::pair<Vec2, Direction> cases[] = {
        {{100, 100}, Direction::Up}, {{-100, 99}, Direction::Left}, {{0, -5}, Direction::Down},
        {{0, 0}, Direction::Down},   {{3, -1}, Direction::Right},   {{-1, 1}, Direction::Up},
    };
    for (const auto& [drag, direction] : cases) {
        EXPECT_EQ(GestureController::GetDragDirection(drag), direction) << drag.x << "," << drag.y;
    }
}

class MapZoom : public GameTest {
protected:
    void SetUp() override {
        Play("include _early.play\n start\n wait 1");
        Scenes().LoadAdditive(SCENE::WORLDMAP);
        Play("wait 1");
    }

    static WorldMapController& Map() { return *Game().WorldMapController; }
    static float Scale() { return Map().viewPort->Scale().x; }
};

TEST_F(MapZoom, PinchStepsStopExactlyAtTheirBounds) {
    for (int step = 0; step < 30; ++step) Map().Zoom(1, true);
    EXPECT_EQ(Scale(), WorldMapController::maxScale);
    for (int step = 0; step < 30; ++step) Map().Zoom(-1, true);
    EXPECT_EQ(Scale(), WorldMapController::minScale);

    Play("pinch 3\n wait 0.2");
    EXPECT_GT(Scale(), 1);
    Play("pinch 0.2\n wait 0.2");
    EXPECT_EQ(Scale(), 1);
    // One finger pans and never zooms.
    Play("drag 540 1200 540 700\n wait 0.5");
    EXPECT_EQ(Scale(), 1);
}

TEST_F(MapZoom, TheWheelZoomsAboutThePointerAndTheMapStaysOnScreen) {
    Play("wheel 300 900 3");
    EXPECT_FLOAT_EQ(Scale(), 1.6F);
    const Vec2 position = Map().viewPort->AnchoredPosition();
    const float halfW = (1080 * 1.6F - 1080) / 2;
    EXPECT_LE(std::abs(position.x), halfW);
    EXPECT_GT(position.x, 0);  // The left of the picture came closer to the pointer.
    Play("wheel 300 900 -10");
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Map().viewPort->AnchoredPosition().x, 0);

    // A picture smaller than the screen is held in the middle, whatever its place.
    Map().viewPort->SetSize({600, 900});
    Map().viewPort->SetAnchoredPosition({250, -400});
    Map().Zoom(0, true);
    EXPECT_EQ(Map().viewPort->AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(MapZoom, ACloudCrossesTheWholeWidthFromTheRight) {
    Node& sky = Map().viewPort->AddChild("Sky");
    sky.Add<Image>();
    sky.SetSize({200, 100});
    const Cloud& cloud = sky.Add<Cloud>();
    // Within 33 seconds it crosses once and comes round again, from just beyond one edge to just beyond the other.
    float least = 1e9F;
    float most = -1e9F;
    for (int frame = 0; frame < 33 * 60; ++frame) {
        Play("wait 0.0167");
        least = std::min(least, sky.LocalPosition().x);
        most = std::max(most, sky.LocalPosition().x);
        EXPECT_LE(std::abs(sky.LocalPosition().y), static_cast<float>(cloud.heightMap) / 2);
        EXPECT_GE(sky.Scale().x, 0.6F);
    }
    EXPECT_EQ(least, -800);
    // It is placed at 800 and moves off in the same frame.
    EXPECT_LE(most, 800);
    EXPECT_GT(most, 790);
}

}  // namespace
}  // namespace vosk
