#include "mine/elevator/house_props.h"
#include "engine/render/skeleton_animation.h"
#include "mine/character_controller_sekeleton.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/mine_controller.h"
#include "shell/game.h"
#include "station_test.h"

namespace vosk {
namespace {

class HousePropsTest : public GameTest {
protected:
    void SetUp() override { Play(OpenMine(R"("ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[12,0])")); }

    static HouseProps& Props() { return *Game().MineController->ElevatorController->Props; }
    static std::string_view Helper() { return Props().Helper->skeletonAnimation().AnimationName(); }
    static bool Pouring() { return Props().MineResource->GetNode().IsActiveSelf(); }
};

// The squirrel throws the lever for a load and lets it back when the last transporter is loaded, but never in the
// middle of its throw.
TEST_F(HousePropsTest, TheLeverGoesBackOnlyOnceItIsThrown) {
    Props().StartSquirrelAnimation(1);
    EXPECT_EQ(Helper(), "forward");
    EXPECT_TRUE(Pouring());
    Props().StopSquirrelAnimation();
    EXPECT_FALSE(Pouring());
    EXPECT_EQ(Helper(), "forward");
    Play("wait 0.6");
    EXPECT_EQ(Helper(), "backward");

    // A load that comes during the throw keeps the lever over.
    Play("wait 1");
    Props().StartSquirrelAnimation(1);
    Props().StopSquirrelAnimation();
    Props().StartSquirrelAnimation(1);
    Play("wait 0.6");
    EXPECT_EQ(Helper(), "forward");
    EXPECT_TRUE(Pouring());
}

}  // namespace
}  // namespace vosk
