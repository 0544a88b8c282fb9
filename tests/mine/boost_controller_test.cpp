/*
 * Checks how timed boosts turn into idle cash and into the live income factor. The tests write
 * start and end times straight into the save, then either call CalculateIdleCashBonus or let a
 * frame run, and read the result from the current mine. SetUp loads a veteran's save and Reset
 * strips it of running boosts, so what remains is the factor the player owns for good. Times are
 * in ticks, measured from the moment of leaving or from now.
 */
#include <gtest/gtest.h>

#include "meta/laboratory/skill_controller.h"
#include "mine/boosts/boost_controller.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

constexpr Ticks Hour = TicksPerHour;
constexpr double Rate = 10;  ///< Idle cash per second.

class Boosts : public GameTest {
protected:
    void SetUp() override {
        Play("include _veteran.play\n start\n wait 1");
        Reset();
    }

    // The idle rate is fixed here so that expected sums can be worked out by hand. A case that
    // skipped this would inherit the boosts and the banked bonus of the one before.
    static void Reset() {
        Save().BoostMultipleEndTime.Clear();
        Save().BoostMultipleStartTime.Clear();
        mine().IdleCash = Rate;
        mine().IdleBonusCashGain = 0;
        mine().MineBoostx2EndTime = 0;
    }

    static MineSavegame& mine() { return Data().CurrentMineSavegame(); }
    static BoostController& boosts() { return *Game().BoostController; }

    /// The player left `hoursAgo` hours ago.
    static Ticks LeftAt(double hoursAgo) {
        const Ticks left = Now() - static_cast<Ticks>(hoursAgo * static_cast<double>(Hour));
        mine().MineLastTimeVisit = left;
        return left;
    }
    static void Item(double multiplier, Ticks start, Ticks end) {
        Save().BoostMultipleStartTime.Set(multiplier, start);
        Save().BoostMultipleEndTime.Set(multiplier, end);
    }
};

TEST_F(Boosts, ItemsLieEndToEndAndCountOnceMoreInsideTheAdBoost) {
    // Read from the game, not written as a number, because it scales the items' share but not that
    // of the ad boost alone.
    const double owned = BoostController::CurrentIAPItemBoostFactor();
    struct Case {
        const char* name;
        double hoursAway;
        std::vector<std::tuple<double, double, double>> items;  ///< Multiplier, start and end, in hours after leaving.
        double adEnd;                                           ///< Hours after leaving; 0 for none.
        double expected;                                        ///< Hours of rate.
    };
    // Only what exceeds the plain rate is a bonus, so a factor counts less one. In the first case
    // x2 under the ad boost makes 4, which gives 3 for that hour, and x2 alone gives 1 for the
    // next.
    const Case cases[] = {
        // The item runs 2 h of the absence, the first inside the ad boost: 1 h x 3 and 1 h x 1.
        {"item over an ad boost", 10, {{2, -3, 2}}, 1, (3 + 1) * owned},
        // x10 banks its hour; x2 only what follows it.
        {"two items", 10, {{10, -1, 1}, {2, -1, 3}}, 0, 9 * owned + 2 * owned},
        // The ad boost alone counts at its plain factor of 2.
        {"ad boost alone", 10, {}, 2, 2},
        {"under a minute", 50.0 / 3600, {{2, -1, 1}}, 1, 0},
    };
    for (const Case& c : cases) {
        Reset();
        const Ticks left = LeftAt(c.hoursAway);
        const auto at = [left](double hours) { return left + static_cast<Ticks>(hours * static_cast<double>(Hour)); };
        for (const auto& [multiplier, start, end] : c.items) Item(multiplier, at(start), at(end));
        if (c.adEnd != 0) mine().MineBoostx2EndTime = at(c.adEnd);
        boosts().CalculateIdleCashBonus(false);
        // Hours of rate become cash here: the ad boost alone gives 2 x 3600 x 10 = 72000.
        EXPECT_NEAR(mine().IdleBonusCashGain, c.expected * 3600 * Rate, 1e-6) << c.name;
    }
}

TEST_F(Boosts, WhilePlayingOnlyWhatHasEndedIsBankedAndThenCleared) {
    const Ticks left = LeftAt(2);
    Item(4, left, Now() + Hour);
    // With true, an item that is still running banks nothing, although two of its three hours have
    // passed.
    boosts().CalculateIdleCashBonus(true);
    EXPECT_EQ(mine().IdleBonusCashGain, 0);

    // An item that ran out while the game was away is banked on the next frame, once.
    Save().BoostMultipleEndTime.Set(4, left + Hour);
    Play("wait 0.1");
    // The item now covers one hour at x4, so it banks 3 hours of rate, 108000 times the owned
    // factor.
    const double banked = 3 * BoostController::CurrentIAPItemBoostFactor() * 3600 * Rate;
    EXPECT_NEAR(mine().IdleBonusCashGain, banked, 1e-6);
    EXPECT_TRUE(Save().BoostMultipleEndTime.IsEmpty());
    // The entry is gone after the first frame; if it stayed, this second one would bank the same
    // hour again.
    Play("wait 0.1");
    EXPECT_NEAR(mine().IdleBonusCashGain, banked, 1e-6);
}

TEST_F(Boosts, TheTotalFactorMultipliesTheAdBoostTheItemsAndTheOwnedDoubleIncome) {
    Play("wait 0.1");
    EXPECT_EQ(boosts().TotalBoostFactor(), 2);
    EXPECT_TRUE(boosts().HaveBoost());

    Game().SkillController->AdBoostx2Factor = 10;
    mine().MineBoostx2EndTime = Now() + Hour;
    Item(4, Now(), Now() + 2 * Hour);
    Item(2, Now(), Now() + 3 * Hour);
    Play("wait 0.1");
    // The ad boost's 2 grows by 10 percent to 2.2, the items add up to 4 + 2 = 6, and the owned
    // income doubles it all: 26.4. Here running items add up, whereas the idle bonus lays them end
    // to end.
    EXPECT_DOUBLE_EQ(boosts().TotalBoostFactor(), 2.2 * 6 * 2);
    // The ad boost ends first, after one hour. The tolerance of a second absorbs the frames just
    // played.
    EXPECT_NEAR(static_cast<double>(boosts().MinRemainTime()), static_cast<double>(Hour), TicksPerSecond);
    EXPECT_EQ(boosts().BoostItemRemainTime.Count(), 2);
}

TEST_F(Boosts, VideosAddTheirTimeUpToTheCapAndAnEndedBoostStartsFromNow) {
    const int order = Save().CurrentMine;
    BoostController::MineAdBoostx2(order);
    EXPECT_EQ(mine().MineBoostx2EndTime, Now() + 14399 * TicksPerSecond);
    BoostController::MineAdBoostx2(order);
    EXPECT_EQ(mine().MineBoostx2EndTime, Now() + 2 * 14399 * TicksPerSecond);
    // Ten videos would come to 143990 s, so the cap of 115199 s decides.
    for (int i = 0; i < 8; ++i) BoostController::MineAdBoostx2(order);
    EXPECT_EQ(mine().MineBoostx2EndTime, Now() + 115199 * TicksPerSecond);

    // Added to this old end, 14399 s would still lie in the past, since 5 hours are 18000 s.
    mine().MineBoostx2EndTime = Now() - 5 * Hour;
    BoostController::MineAdBoostx2(order);
    EXPECT_EQ(mine().MineBoostx2EndTime, Now() + 14399 * TicksPerSecond);
}

}  // namespace
}  // namespace vosk
