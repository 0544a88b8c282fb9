#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/render/skeleton_animation.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/shafts/corridor_worker_controller.h"
#include "model/stations/corridor_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "station_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;
using testing::Not;

class CorridorWorkerControllerTest : public GameTest {
protected:
    static CorridorLevelController& Shaft() {
        return *Game().MineController->CorridorController->CorridorLevelControllers.at(0);
    }
    static double Box() { return Shaft().CoinController->Cash; }
    static std::string Wait(double seconds) { return "wait " + std::to_string(seconds); }
};

// A tap sends the miner to the rock; he is back with a full sack after two walks and the dig. The first load of a
// fresh mine brings the elevator.
TEST_F(CorridorWorkerControllerTest, ATapBringsOneLoadToTheBox) {
    Play(OpenMine("\"CorridorLevel\":[1]"));
    const CorridorWorkerModel& miner = Shaft().CorridorModel->Worker;
    const double turn = miner.SecondsOneTurnStat.Value();
    Play("events\n tap CorridorWorker");
    EXPECT_THAT(Play("events"), HasSubstr("click_worker_start_work"));
    Play(Wait(turn - 0.1) + "\n tap CorridorWorker");
    EXPECT_EQ(Box(), 0);
    EXPECT_THAT(Play("events"), Not(HasSubstr("click_worker_start_work")));
    Play("wait 0.2");
    EXPECT_EQ(Box(), miner.CapacityStat.Value());
    EXPECT_EQ(Save().Mines[0]->ElevatorLevel, 1);
    EXPECT_TRUE(Game().MineController->ElevatorController != nullptr);
    Play(Wait(turn));
    EXPECT_EQ(Box(), miner.CapacityStat.Value());
    // At rest again he faces the rock, as he did before the tap.
    EXPECT_TRUE(Shaft().CorridorWorkerControllers[0].skeletonAnimation().FlipX());
}

// Scrolling the mine with a drag that starts on a miner sends nobody off.
TEST_F(CorridorWorkerControllerTest, ADragOverTheCrewIsNoTap) {
    Play(OpenMine(R"("ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[2],"CorridorManagerOrder":1)"));
    const Vec2 miner = Game().MineController->MainCamera->WorldToScreen(
        Shaft().CorridorWorkerControllers[0].GetNode().Position() + Vec2{0, 0.6F});
    const float x = miner.x;
    const float y = ScreenSize().y - miner.y;
    Play(fmt::format("drag {} {} {} {}\n wait 0.2", x, y, x, y - 300));
    EXPECT_FALSE(Shaft().CorridorWorkerControllers.IsWorking());
}

// With a manager the crew keeps going: each miner turns round as he delivers, and the loads keep to the model's pace.
TEST_F(CorridorWorkerControllerTest, AManagersCrewKeepsTheModelsPace) {
    Play(
        OpenMine("\"ElevatorLevel\":1,\"GroundLevel\":1,\"CorridorLevel\":[60],\"CorridorCurrentManager\":{\"1\":0},"
                 "\"CorridorManagerDictionary\":{\"0\":{\"ManagerID\":21,\"BuyOrder\":0}}"));
    const CorridorModel& shaft = *Shaft().CorridorModel;
    Play("wait 300");
    // Within one turn of each miner's first start.
    const double perSecond = shaft.CompleteDollarPerSecondStat.Value();
    EXPECT_NEAR(Box() / (300 * perSecond), 1, 0.06);
}

TEST_F(CorridorWorkerControllerTest, ALegendaryCardSwitchesTheCrewToTheDrill) {
    Play(OpenMine("\"CorridorLevel\":[1]"));
    Play("tap CorridorWorker");
    const CorridorWorkerModel& miner = Shaft().CorridorModel->Worker;
    Play(Wait(miner.SecondsOneWayStat.Value() + 0.5));
    SkeletonAnimation& figure = *Shaft().CorridorWorkerControllers[0].GetNode().GetInChildren<SkeletonAnimation>();
    EXPECT_EQ(figure.AnimationName(), "dig");
    Save().CurrentActiveCorridorCard = 9;
    Game().InvokeOnWorkshopChangeCallback();
    EXPECT_EQ(figure.Skin(), "legendary");
    EXPECT_EQ(figure.AnimationName(), "drill");
}

}  // namespace
}  // namespace vosk
