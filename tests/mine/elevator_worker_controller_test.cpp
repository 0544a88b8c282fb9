#include "mine/elevator/elevator_worker_controller.h"

#include "engine/render/skeleton_animation.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "station_test.h"

namespace vosk {
namespace {

class ElevatorWorkerControllerTest : public GameTest {
protected:
    void SetUp() override { Play(OpenMine(R"("ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[12,1,1,0])")); }

    static ElevatorController& Elevator() { return *Game().MineController->ElevatorController; }
    static CoinController& BoxOf(int tier) {
        return *Game().MineController->CorridorController->CorridorLevelControllers.at(tier - 1)->CoinController;
    }
    static double Capacity() { return Elevator().ElevatorModel().CapacityStat.Value(); }
    /// Long enough for any trip of this mine's cage.
    static constexpr const char* Trip = "wait 40";
};

// The cage takes what still fits from each box, down to the last shaft or until it is full, and unloads it all.
TEST_F(ElevatorWorkerControllerTest, LoadsWhatFitsShaftByShaft) {
    const double capacity = Capacity();
    BoxOf(1).AddCash(0.3 * capacity);
    BoxOf(2).AddCash(0.5 * capacity);
    BoxOf(3).AddCash(0.4 * capacity);
    Play("tap ElevatorWorkerController");
    // Nothing more, during a trip; but the operator is seen to hear it.
    const Node& operatorFigure = Elevator().ElevatorWorkerController->skeletonAnimation().GetNode();
    const Vec2 rest = operatorFigure.Scale();
    Play("tap ElevatorWorkerController\n wait 0.05");
    EXPECT_GT(operatorFigure.Scale().y, rest.y);
    Play("wait 0.5");
    EXPECT_EQ(operatorFigure.Scale(), rest);
    Play(Trip);
    EXPECT_EQ(BoxOf(1).Cash, 0);
    EXPECT_EQ(BoxOf(2).Cash, 0);
    EXPECT_NEAR(BoxOf(3).Cash, 0.2 * capacity, 1e-9 * capacity);
    EXPECT_NEAR(Elevator().ElevatorHouseCoinController->Cash, capacity, 1e-9 * capacity);
    EXPECT_EQ(Elevator().ElevatorHouseCoinController->loadableCash, Elevator().ElevatorHouseCoinController->Cash);
    EXPECT_FALSE(Elevator().ElevatorWorkerController->IsCollecting());
}

// Empty boxes are visited all the same, in no time; the first unloading reveals the warehouse.
TEST_F(ElevatorWorkerControllerTest, ATripPastEmptyBoxesBringsNothingUp) {
    const ElevatorModel& cage = Elevator().ElevatorModel();
    Play("tap ElevatorWorkerController");
    const double trip = 2 * 3 / cage.SpeedStat.Value();
    Play("wait " + std::to_string(trip - 0.1));
    EXPECT_TRUE(Elevator().ElevatorWorkerController->IsCollecting());
    EXPECT_EQ(cage.CurrentTier, 3);
    Play("wait 0.2");
    EXPECT_FALSE(Elevator().ElevatorWorkerController->IsCollecting());
    EXPECT_EQ(Elevator().ElevatorHouseCoinController->Cash, 0);
}

// A capacity skill that ends during a trip leaves the cage over its capacity: it takes nothing more, and gives nothing
// back to the boxes.
TEST_F(ElevatorWorkerControllerTest, AnOverfullCageTakesNothingMore) {
    const double capacity = Capacity();
    BoxOf(1).AddCash(0.3 * capacity);
    Elevator().ElevatorWorkerController->CoinController->AddCash(1.5 * capacity);
    Play("tap ElevatorWorkerController");
    Play(Trip);
    EXPECT_EQ(BoxOf(1).Cash, 0.3 * capacity);
    EXPECT_DOUBLE_EQ(Elevator().ElevatorHouseCoinController->Cash, 1.5 * capacity);
}

}  // namespace
}  // namespace vosk
