#include <algorithm>

#include "mine/boosts/boost_controller.h"
#include "mine/mine_controller.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

/// A managed mine, set up so that one kind of station is slower than the others.
struct Bottleneck {
    const char* setup;
    ManagerArea slowest;
};

class ManagedMine : public GameTest, public testing::WithParamInterface<Bottleneck> {};

// Ten minutes after the boxes and the store have filled, the cash must come at the slowest station's rate, doubled by
// the permanent double income.
TEST_P(ManagedMine, EarnsItsSlowestStationsRateTimesTheBoost) {
    Play(std::string("include _early.play\n") + GetParam().setup + "\n start\n wait 120");
    const MineModel& mine = *Game().MineController->MineModel;
    const double rates[] = {mine.CorridorTotalExtractionCalculator.GetTotalExtration(),
                            mine.GroundTotalExtractionCalculator.GetTotalExtration(),
                            mine.ElevatorTotalExtractionCalculator.GetTotalExtration()};
    const double slowest = *std::ranges::min_element(rates);
    ASSERT_EQ(slowest, rates[Index(GetParam().slowest) - 1]);
    const double factor = Game().BoostController->TotalBoostFactor();
    EXPECT_EQ(factor, 2);

    const double before = Data().Cash();
    Play("wait 600");
    const double perSecond = (Data().Cash() - before) / 600 / factor;
    if (GetParam().slowest != ManagerArea::Elevator) {
        EXPECT_NEAR(perSecond / slowest, 1, 0.02);
        return;
    }
    // The elevator's rate assumes a cage that goes all the way down, and one step further; with full boxes it fills at
    // the first shaft and turns back early.
    const ElevatorModel& cage = mine.ElevatorModel;
    const double fullAtFirst = ElevatorModel::TransportRate(0, cage.SpeedStat.Value(), cage.CapacityStat.Value(),
                                                            cage.LoadingPerSecondStat.Value());
    EXPECT_GE(perSecond, slowest * 0.98);
    EXPECT_LE(perSecond, fullAtFirst * 1.02);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, ManagedMine,
    testing::Values(Bottleneck{"set-state /Mines/0/CorridorLevel [1,0]", ManagerArea::Corridor},
                    Bottleneck{"set-state /Mines/0/CorridorLevel [3,1,0]\n set-state /Mines/0/ElevatorLevel 60\n"
                               "set-state /Mines/0/GroundLevel 60",
                               ManagerArea::Corridor},
                    Bottleneck{"set-state /Mines/0/GroundLevel 12", ManagerArea::Ground},
                    Bottleneck{"set-state /Mines/0/ElevatorLevel 12", ManagerArea::Elevator}));

}  // namespace
}  // namespace vosk
