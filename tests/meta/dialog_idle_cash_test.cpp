/*
 * Checks that the cash earned while away is paid once for each showing of the dialog, whichever
 * way it closes, and that it outlives a killed game. `OnShow` takes the seconds away, the cash and
 * the bonus, and hiding the dialog pays whatever is not yet collected. The video button pays a
 * multiple instead, unless the dialog was closed while the video ran. Showing the dialog also
 * hands out the daily chests that are due.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/text/text.h"
#include "meta/idle_cash/dialog_idle_cash.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class IdleCash : public GameTest {
protected:
    // The tests compare cash exactly, which a large balance would spoil: near 1e20 neighbouring
    // doubles lie 16384 apart, so adding 1250 would change nothing.
    void SetUp() override {
        // Without a manager at the warehouse the open mine earns nothing while the dialog is tested.
        Play("include _middle.play\n set-state /Mines/1/GroundCurrentManager -1\n start\n wait 1");
        // Small enough for every coin to count.
        Save().Cash = 100;
    }

    static DialogIdleCash& Dialog() { return Dialogs().DialogIdleCash(); }

    void Look(const std::string& name) {
        Play("wait 1\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/idle_cash_{}.png", folder, name));
    }
};

TEST_F(IdleCash, EachShowingPaysOnceHoweverItCloses) {
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"collect", [this] { Play("tap ButtonCollect"); }},
        {"close button", [this] { Play("tap DialogIdleCash/ButtonClose"); }},
        {"return to the game", [] { Dialogs().HideAllDialog(); }},
    };
    for (const auto& [way, close] : ways) {
        const double cash = Save().Cash;
        Dialog().OnShow(600, 1000, 250);
        Play("wait 0.5");
        close();
        // The dialog has closed and paid by now, so hiding it again must add nothing to the 1000 +
        // 250.
        Dialog().OnHide();
        EXPECT_EQ(Save().Cash, cash + 1250) << way;
        Play("wait 0.5");
    }

    const double cash = Save().Cash;
    Dialog().OnShow(600, 1000, 0);
    // The second showing takes the place of the first, whose 1000 must still be paid beside the
    // new 5.
    Dialog().OnShow(60, 5, 0);
    Dialog().OnHide();
    EXPECT_EQ(Save().Cash, cash + 1005) << "a showing replaced before it was collected";
}

TEST_F(IdleCash, AVideoPaysTheFactorInsteadAndAReturnBeforeItPaysOnlyOnce) {
    Play("wait 6");
    const double cash = Save().Cash;
    Dialog().OnShow(600, 1000, 0);
    // The reward comes when the sheet is closed after the video has run, and is 2 * 1000 in place
    // of the plain 1000.
    Play("wait 0.5\n tap ButtonCollect2\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1");
    EXPECT_EQ(Save().Cash, cash + 2000);
    EXPECT_FALSE(Dialog().isShowing());
    Dialog().OnHide();
    EXPECT_EQ(Save().Cash, cash + 2000);

    // The game comes back to the mine while the video plays: the plain amount, and the video then pays nothing.
    Dialog().OnShow(600, 1000, 0);
    Play("wait 0.5\n until 3 expect ButtonCollect2/\"Collect x2\"\n tap ButtonCollect2\n wait 5.2");
    // Closing the dialog under the video pays the plain 1000, which brings the total to 2000 +
    // 1000.
    Dialogs().HideAllDialog();
    Play("tap VideoSheet/ButtonClose\n wait 1");
    EXPECT_EQ(Save().Cash, cash + 3000);
}

TEST_F(IdleCash, ItShowsTheTimeAwayTheBonusAndTheDailyChests) {
    Save().ChestReceiveLastTime = Now() - 3 * TicksPerDay;
    const int chests = [] {
        int total = 0;
        for (const auto& [type, count] : Save().ChestSavegames) total += count;
        return total;
    }();
    // One second short of thirty days, so the time is written out; the showing with 2592000 gets
    // the mark for the maximum.
    Dialog().OnShow(2591999, 1000, 0);
    Play("wait 0.5");
    EXPECT_EQ(Dialog().TextIdleTime->GetText(), NumberFormatter::FormatTimeString(std::int64_t{2591999}));
    EXPECT_FALSE(Dialog().TextBonusCash->GetNode().IsActiveSelf());
    EXPECT_TRUE(Dialog().ChestCollectText->GetNode().IsActiveSelf());
    EXPECT_THAT(Dialog().ChestCollectText->GetText(), testing::EndsWith("Chest collected: 3"));
    int after = 0;
    for (const auto& [type, count] : Save().ChestSavegames) after += count;
    EXPECT_EQ(after, chests + 3);
    // The place without a bonus line. The group moves when there is a bonus and must come back
    // here afterwards.
    const float plainX = Dialog().MoneyGroup->LocalPosition().x;
    Dialog().OnHide();

    Dialog().OnShow(2592000, 1000, 10);
    Play("wait 0.5");
    EXPECT_THAT(Dialog().TextIdleTime->GetText(), testing::EndsWith(" (MAX)"));
    EXPECT_TRUE(Dialog().TextBonusCash->GetNode().IsActiveSelf());
    EXPECT_FALSE(Dialog().ChestCollectText->GetNode().IsActiveSelf()) << "today's chests are given";
    EXPECT_NE(Dialog().MoneyGroup->LocalPosition().x, plainX);
    Dialog().OnHide();
    Dialog().OnShow(60, 1000, 0);
    EXPECT_EQ(Dialog().MoneyGroup->LocalPosition().x, plainX) << "the plain place is kept, though it is 0";
}

// Starts from the unchanged middle game, with the warehouse manager in place, and lets the test
// choose when to start and stop.
class IdleCashOwed : public GameTest {};

TEST_F(IdleCashOwed, WhatIsShownButNotCollectedIsStillOwedAfterTheGameIsKilled) {
    Play("include _middle.play\n start\n wait 1\n stop clean\n clock 3600\n start\n wait 1");
    ASSERT_TRUE(Dialogs().DialogIdleCash().isShowing());
    const double owed = Dialogs().DialogIdleCash().idleCash;
    ASSERT_GT(owed, 0);

    // The autosave writes the game while the dialog is up, and then the game is killed.
    Play("wait 11\n stop\n clock 600\n start\n wait 1");
    ASSERT_TRUE(Dialogs().DialogIdleCash().isShowing());
    const double shown = Dialogs().DialogIdleCash().idleCash;
    // The new showing holds the old amount and the ten minutes since, with one percent allowed on
    // the latter.
    EXPECT_GE(shown, owed + 0.99 * 600 * Data().IdleCash());
    const double cash = Save().Cash;
    Play("tap ButtonCollect");
    EXPECT_GE(Save().Cash, cash + shown);
    // A small remainder is allowed here, but the amount just paid must be gone or the next start
    // would offer it again.
    EXPECT_LT(Data().CurrentMineSavegame().IdleBonusCashGain, owed / 1000) << "paid, it is no longer banked";
}

TEST_F(IdleCash, Gallery) {
    Dialog().OnShow(3 * 3600 + 1260, 4.57e15, 0);
    Look("plain");
    Dialog().OnHide();
    Play("wait 3");
    Save().ChestReceiveLastTime = Now() - 2 * TicksPerDay;
    // The longest case for the layout: time at its maximum, a bonus, two days of chests and very
    // large sums.
    Dialog().OnShow(2592000, 8.88e45, 3.12e44);
    Look("boosted");
}

}  // namespace
}  // namespace vosk
