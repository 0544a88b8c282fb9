#include <gtest/gtest.h>

#include "mine/boosts/boost_controller.h"
#include "mine/mine_controller.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class TimeAway : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 2"); }
};

TEST_F(TimeAway, AnAbsencePaysItsTimeAtTheRateAndTheBoostsTheirShareOnTop) {
    MineSavegame& mine = Data().CurrentMineSavegame();
    const double rate = mine.IdleCash;
    ASSERT_GT(rate, 0);
    Play("freeze on");
    // An x4 item runs for the first of the two hours away.
    const Ticks departure = Now();
    Save().BoostMultipleStartTime.Set(4, departure);
    Save().BoostMultipleEndTime.Set(4, departure + TicksPerHour);
    mine.MineLastTimeVisit = departure;
    const double cash = Save().Cash;

    Play(
        "away 7200\n wait 0.5\n expect DialogIdleCash\n tap-if DialogDailyReward/ButtonClose\n wait 0.5\n tap "
        "DialogIdleCash/ButtonCollect\n wait 1");
    const double bonus = 3600 * (4 - 1) * BoostController::CurrentIAPItemBoostFactor() * rate;
    EXPECT_NEAR(Save().Cash, cash + 7200 * rate + bonus, 1e-6 * cash);
    EXPECT_EQ(mine.IdleBonusCashGain, 0);
    EXPECT_EQ(mine.MineLastTimeVisit, Now());

    // Forty days away pay thirty days of rate, and nothing is owed for a minute less than one.
    const double before = Save().Cash;
    Play(
        "away 3456000\n wait 0.5\n tap-if DialogDailyReward/ButtonClose\n wait 0.5\n tap "
        "DialogIdleCash/ButtonCollect\n wait 1");
    EXPECT_NEAR(Save().Cash, before + 2592000 * rate, 1e-6 * before);
    Play("away 59\n wait 0.5\n expect-no DialogIdleCash");
}

}  // namespace
}  // namespace vosk
