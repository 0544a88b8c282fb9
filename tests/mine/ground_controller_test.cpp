#include <gmock/gmock.h>

#include "mine/elevator/elevator_controller.h"
#include "mine/mine_controller.h"
#include "mine/warehouse/ground_controller.h"
#include "mine/warehouse/ground_worker_controller.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "station_test.h"

namespace vosk {
namespace {

class GroundControllerTest : public GameTest {
protected:
    static GroundController& Warehouse() { return *Game().MineController->GroundController; }
    static CoinController& Store() { return *Game().MineController->ElevatorController->ElevatorHouseCoinController; }
    static const GroundWorkerModel& Transporter() { return Warehouse().GroundModel().Worker; }
    static std::string Wait(double seconds) { return "wait " + std::to_string(seconds); }
};

// A transporter reserves what he will take, so that the next one loads only the rest; the delivery is doubled by the
// permanent double income.
TEST_F(GroundControllerTest, ATransporterTakesItsShareAndDeliversItDoubled) {
    Play(OpenMine(R"("ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[12,0])"));
    const double capacity = Transporter().CapacityStat.Value();
    Store().AddCash(2.5 * capacity);
    const double walk = Transporter().SecondsOneWayStat.Value();
    const double load = capacity / Transporter().LoadingPerSecondStat.Value();
    Play("tap GroundWorker\n" + Wait(walk + 0.1));
    EXPECT_EQ(Store().Cash, 2.5 * capacity);
    EXPECT_DOUBLE_EQ(Store().loadableCash, 1.5 * capacity);
    Play(Wait(load));
    EXPECT_DOUBLE_EQ(Store().Cash, 1.5 * capacity);
    EXPECT_EQ(Warehouse().GroundWorkerControllers[0].CoinController->Cash, capacity);

    const double before = Save().Cash;
    Play(Wait(walk + load));
    EXPECT_DOUBLE_EQ(Save().Cash, before + 2 * capacity);
    EXPECT_NEAR(SecondsOf(Now() - Save().Mines[0]->MineLastTimeVisit), 0, 0.5);
    EXPECT_THAT(TextAt("GroundController/Coin"), testing::HasSubstr(NumberFormatter::MinifyFormat(capacity)));
}

// One tap starts all three, each 0.7 s after the one before; the station is at work until the last has delivered.
TEST_F(GroundControllerTest, ATapStartsTheWholeCrewInTurn) {
    Play(OpenMine(R"("ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[12,0])"));
    int level = 1;
    while (Warehouse().GroundModel().NumberOfWorkersStat.ValueAtNextLevel(level - 1) < 3) ++level;
    Warehouse().LevelUp(level - 1);
    ASSERT_EQ(Warehouse().GroundWorkerControllers.Count(), 3);
    Play("tap GroundWorker\n wait 0.8");
    const auto& crew = Warehouse().GroundWorkerControllers;
    EXPECT_EQ(crew[0].GroundWorkerState, GroundWorkerState::WalkingToElevator);
    EXPECT_EQ(crew[1].GroundWorkerState, GroundWorkerState::WalkingToElevator);
    EXPECT_EQ(crew[2].GroundWorkerState, GroundWorkerState::Waiting);
    const double trip = 2 * Transporter().SecondsOneWayStat.Value();
    Play(Wait(trip + 0.2 - 0.8));
    EXPECT_FALSE(crew[0].inAnimation);
    EXPECT_TRUE(crew.IsWorking());
    Play("wait 1.4");
    EXPECT_FALSE(crew.IsWorking());
}

// Transporters that walk close together, and the deliveries that rise from the same spot, show their amounts one at a
// time: the one in front reads, the one behind waits until it stands clear.
TEST_F(GroundControllerTest, AmountsThatTravelTogetherNeverLieOnEachOther) {
    Play("include _early.play\n start");
    int crowded = 0;
    for (int step = 0; step < 160; ++step) {
        Play("wait 0.25\n expect-no-overlap");
        int loaded = 0;
        for (const GroundWorkerController* transporter : Warehouse().GroundWorkerControllers) {
            if (transporter->CoinController->Cash > 0) ++loaded;
        }
        if (loaded >= 2) ++crowded;
    }
    EXPECT_GT(crowded, 8) << "the crew walks loaded side by side for a while";
}

}  // namespace
}  // namespace vosk
