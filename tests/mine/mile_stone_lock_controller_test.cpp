/*
 * Drives the barrier through its whole life and checks it from three sides: the controller's
 * state, the savegame and the screen. Controller calls put it up or feed it reductions, while play
 * scripts tap its buttons and move the clock. Paying takes the lock from Init to WatingForUnlock,
 * the end of the wait or a paid skip to UnlockFinished, and a last tap back to Init. The wait
 * hangs on a start time in the savegame, so videos, time away and a restart all act through that
 * one value.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/text/text.h"
#include "engine/world/sprite_renderer.h"
#include "meta/laboratory/skill_controller.h"
#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/mine_controller.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using State = MileStoneLockController::UnlockState;

class Barrier : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    // Looked up through the running game at every call, so a test can go on using it after a
    // restart.
    static MileStoneLockController& lock() { return *Game().MineController->MileStoneLockController; }
    static MineSavegame& mine() { return Data().CurrentMineSavegame(); }
};

// The price is held between 10 and 10000: one second costs as much as a full minute. In between it
// grows slower than the time, as 120 times the hour costs only about 44 times as much (2548
// against 58).
TEST_F(Barrier, SkippingCostsLessAsTheWaitRunsDownWithinItsBounds) {
    const std::pair<float, double> cases[] = {{3600, 58}, {60, 10}, {1, 10}, {432000, 2548}, {1e7F, 10000}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(MileStoneLockController::SkipPrice(seconds), price) << seconds;
}

TEST_F(Barrier, TheLaboratoryShortensAndCheapensIt) {
    Game().SkillController->RockUnlockDurationReduction = 50;
    Game().SkillController->RockUnlockCostReduction = 25;
    // The reductions are percentages and must be set before this call: 3600 s less 50% gives 1800
    // s, and 2.4e8 less 25% gives 1.8e8.
    lock().ShowLock(1, 2.4e8);
    EXPECT_EQ(lock().Duration(), 1800);
    EXPECT_EQ(lock().TimeText->GetText(), "Time: 30m ");
    EXPECT_EQ(lock().UnlockCost->Cash, 1.8e8);

    // A skill learnt while the barrier stands applies at once; without skills it is back to an hour.
    Game().SkillController->OnSkillChanged();
    EXPECT_EQ(lock().Duration(), 3600);
}

TEST_F(Barrier, TheCameraButtonBringsItsOpenButtonClearOfTheBottomBar) {
    // Five shafts, and the barrier under them.
    Play(
        "stop\n set-state /Cash 1e9\n set-state /Mines/1/CorridorLevel [30,25,20,15,10]\n"
        " set-state /Mines/1/MileStoneUnlockState 0\n start\n wait 1");
    const nlohmann::json screen = nlohmann::json::parse(Play("tap ButtonCameraDown\n wait 1\n screen"));
    const auto top = [&screen](std::string_view end) {
        for (const auto& node : screen["nodes"])
            if (node["path"].get<std::string>().ends_with(end)) return node["rect"][1].get<float>();
        // Fails the test without leaving the lambda, so a value still has to be returned. The 0
        // may satisfy the comparison below, but the test has failed by then.
        ADD_FAILURE() << "nothing ends with " << end;
        return 0.0F;
    };
    EXPECT_LT(top("BreakFace/Text") + 70, top("BottomBar/ButtonBoost"));
}

TEST_F(Barrier, PaidForWaitedOutAcrossARestartAndOpened) {
    lock().ShowLock(1, 2.4e8);
    Save().Cash = 1e9;
    Play("wait 0.5\n tap ButtonBreak");
    EXPECT_EQ(Save().Cash, 1e9 - 2.4e8);
    EXPECT_EQ(lock().State(), State::WatingForUnlock);
    Play("tap ButtonBreak\n expect \"Waiting for unlock\"");
    // A clock set back by an hour keeps the time bar within its frame.
    const float full = lock().TimeBarFill->Size().x;
    Play("clock -3600\n wait 0.1\n clock 3600");
    EXPECT_LE(lock().TimeBarFill->Size().x, full * 1.001F);

    // Two videos take an hour off in all, and then the button cools down.
    const Ticks start = mine().MileStoneStartTime;
    lock().OnClickWatchAd();
    EXPECT_EQ(mine().MileStoneStartTime, start - 30 * TicksPerMinute);

    Play("restart clean\n wait 0.5");
    lock().ShowLock(1, 2.4e8);
    EXPECT_EQ(lock().State(), State::WatingForUnlock);
    // The video moved the start back 30 minutes, so 1800 of the 3600 seconds are left, and this
    // absence uses them up.
    Play("away 1800\n wait 0.2");
    EXPECT_EQ(lock().State(), State::UnlockFinished);
    EXPECT_EQ(mine().MileStoneStartTime, 0);
    Play(
        "tap-if DialogDailyReward/ButtonClose\n tap-if DialogIdleCash/ButtonCollect\n wait 1\n expect UnlockedText\n "
        "tap ButtonBreak");
    EXPECT_EQ(lock().State(), State::Init);
    EXPECT_FALSE(lock().GetNode().IsActiveSelf());
}

TEST_F(Barrier, TwoVideosTakeAnHourOffAndThenTheButtonCoolsDownUntilTheBarrierIsBroken) {
    // This barrier's wait must outlast the hour that two videos take off, or nothing would be left
    // to skip at the end.
    lock().ShowLock(6, 1.53e16);
    Save().Cash = 1e17;
    Play("wait 0.5\n tap ButtonBreak\n wait 0.5");
    const Ticks start = mine().MileStoneStartTime;
    const auto watch = [this] { Play("tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1"); };
    watch();
    EXPECT_EQ(mine().MileStoneStartTime, start - 30 * TicksPerMinute);
    EXPECT_EQ(mine().AdMileStoneCount, 1);
    watch();
    EXPECT_EQ(mine().MileStoneStartTime, start - 60 * TicksPerMinute);
    // The second video sets the count back to 0 and starts the cooldown in its place.
    EXPECT_EQ(mine().AdMileStoneCount, 0);
    // Ten seconds short of an hour, to allow for the time the script runs on after the video.
    EXPECT_GT(mine().AdMileStoneEndTime, Now() + 3590 * TicksPerSecond);
    EXPECT_THAT(TextAt("ButtonWatchAd"), testing::HasSubstr("Next video"));

    // Skipping the rest ends the cooldown with the wait.
    Save().SuperCash = 1e6;
    Play("tap ButtonUseSuperCash\n wait 0.5\n tap ButtonConfirm\n wait 0.5");
    EXPECT_EQ(lock().State(), State::UnlockFinished);
    EXPECT_EQ(mine().AdMileStoneCount, 0);
    EXPECT_EQ(mine().AdMileStoneEndTime, 0);
}

TEST_F(Barrier, ConfirmingTheSkipAfterTheWaitHasEndedChargesNothing) {
    lock().ShowLock(1, 2.4e8);
    Save().Cash = 1e9;
    Save().SuperCash = 500;
    Play("wait 0.5\n tap ButtonBreak\n wait 0.2\n tap ButtonUseSuperCash\n wait 0.5");
    // The confirmation stands open while the wait runs out.
    Play("clock 3700\n wait 0.2");
    // Without this the unchanged balance below would prove nothing. The 500 would have covered the
    // skip, which costs 58 for a full hour.
    ASSERT_EQ(lock().State(), State::UnlockFinished);
    Play("tap ButtonConfirm\n wait 0.5");
    EXPECT_EQ(Save().SuperCash, 500);
    EXPECT_EQ(lock().State(), State::UnlockFinished);
}

}  // namespace
}  // namespace vosk
