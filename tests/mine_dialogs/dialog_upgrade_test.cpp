/*
 * Tests the upgrade dialogs of shaft, elevator and warehouse: how many levels a step offers, what
 * they cost, and how gains and coins are written. The `Upgrade` fixture loads a rich save with a
 * nearly finished shaft. Tests pick a step, tap the level button and compare the dialog with the
 * shaft's live model and the saved cash. Cash written straight into the save must be announced by
 * its callback before the dialog is read.
 */
#include <gmock/gmock.h>

#include "data/constants/color.h"
#include "data/constants/data_resources.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine_dialogs/upgrade/dialog_upgrade.h"
#include "mine_dialogs/upgrade/dialog_upgrade_item.h"
#include "model/stations/corridor_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "shell/widgets/value_group_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

/// The first shaft 20 levels below the cap, in a game of two mines.
class Upgrade : public GameTest {
protected:
    // Level 780 under a cap of 800 leaves 20 levels, fewer than the x50 step asks for, and 1e80
    // cash keeps the price from being the limit.
    void SetUp() override {
        Play(
            "include _middle.play\n"
            "set-state /Cash 1e80\n"
            "set-state /Mines/1/CorridorLevel [780,10,0]\n"
            "start\n wait 2");
    }

    // The model is fetched anew from the running mine on each call; the front controller is the
    // shaft that `Open` selects as tier 1.
    static CorridorModel& Shaft() {
        return *Game().MineController->CorridorController->CorridorLevelControllers.front()->CorridorModel;
    }

    DialogUpgrade& Open() {
        DialogUpgrade& dialog = Dialogs().DialogUpgradeCorridor();
        // The dialog serves every shaft, so the tier has to be set before `OnShow` fills it.
        dialog.CurrentCorridorTier = 1;
        dialog.OnShow();
        Play("wait 0.5");
        return dialog;
    }

    // `step` is the button's index, not a number of levels: 2 is x50 and 3 is Max.
    void Step(int step) { Play(fmt::format("tap UpgradeCorridor/UpgradeButton[{}]", step)); }
};

TEST_F(Upgrade, AStepBuysAtMostTheLevelsThatAreLeft) {
    DialogUpgrade& dialog = Open();
    EXPECT_EQ(dialog.LevelUpText->GetText(), "Level up x1");
    // Taken while the marker is still on step 0; after `Step(2)` it must lie two pitches further
    // right.
    const Vec2 first = dialog.ImageChoose->GetNode().Position();
    Step(2);
    EXPECT_EQ(dialog.LevelUpText->GetText(), "Level up x20");
    // The price is that of the 20 levels on offer, not of the 50 asked for.
    EXPECT_DOUBLE_EQ(dialog.UpgradeCostText->Cash, Shaft().UpgradeCostStat.ValueAtNextLevel(20));
    EXPECT_FLOAT_EQ(dialog.ImageChoose->GetNode().Position().x - first.x, 2 * DialogUpgrade::StepPitch);

    const double cash = Save().Cash;
    // Both amounts are read before the tap, because at the cap the cost text is hidden and no
    // longer tells what was paid.
    const double price = dialog.UpgradeCostText->Cash;
    Play(
        "events\n tap UpgradeCorridor/ButtonLevelUp\n wait 0.2\n expect-event analytics level_up_mine_shaft\n"
        "expect-event analytics 800");
    EXPECT_EQ(Shaft().Level, 800);
    EXPECT_EQ(Save().Cash, cash - price);

    // At the cap nothing more is sold.
    EXPECT_EQ(dialog.ButtonLevelUpText->GetText(), "MAX");
    EXPECT_EQ(dialog.TextNextBoost->GetText(), "Max level reached!");
    EXPECT_EQ(dialog.LevelUpText->GetText(), "Level up x0");
    EXPECT_FLOAT_EQ(dialog.LevelUpFillBar->FillAmount(), 1);
    EXPECT_FALSE(dialog.UpgradeCostText->GetNode().IsActiveSelf());
    EXPECT_FALSE(dialog.ButtonLevelUp->IsInteractable());
    EXPECT_EQ(Save().Cash, cash - price);
}

TEST_F(Upgrade, TheMaxStepOffersOneLevelThatCannotBePaidForAndTheTapOnlyToasts) {
    DialogUpgrade& dialog = Open();
    // Max normally follows the cash, but it never falls below one level while levels are left, so
    // an empty wallet still sees a price.
    Step(3);
    Save().Cash = 0;
    Game().InvokeOnCashChangeCallback();
    Play("wait 0.1");
    EXPECT_EQ(dialog.LevelUpText->GetText(), "Level up x1");
    // Only the colour says disabled here. The button still takes taps, which is how the toast
    // appears; at the cap it is really not interactable.
    EXPECT_EQ(dialog.ButtonLevelUp->GetImage()->GetColor(), COLOR::COLOR_BUTTON_DISABLE);
    Play("tap UpgradeCorridor/ButtonLevelUp");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough"));
    EXPECT_EQ(Shaft().Level, 780);
}

TEST_F(Upgrade, TheWarehouseTotalGainsWithoutAPlusAndTheOthersWithOne) {
    Dialogs().DialogUpgradeGround().OnShow();
    Play("wait 0.5");
    const auto rows = Dialogs().DialogUpgradeGround().GetNode().GetAllInChildren<DialogUpgradeItem>();
    // Stops the test before the rows are indexed, should their number differ.
    ASSERT_EQ(rows.size(), 5U);
    const std::string total = rows[0]->ValueGroupController->ValueGreen->GetText();
    EXPECT_FALSE(total.starts_with("+"));
    EXPECT_TRUE(total.ends_with("/s"));
    EXPECT_TRUE(rows[1]->ValueGroupController->ValueGreen->GetText().starts_with("+"));
    Play("tap UpgradeGround/ButtonClose\n wait 0.5");

    Dialogs().DialogUpgradeElevator().OnShow();
    Play("wait 0.5");
    const auto elevator = Dialogs().DialogUpgradeElevator().GetNode().GetAllInChildren<DialogUpgradeItem>();
    ASSERT_EQ(elevator.size(), 4U);
    EXPECT_TRUE(elevator[0]->ValueGroupController->ValueGreen->GetText().starts_with("+"));
    // Unlike the warehouse total, the elevator's first gain carries the plus and no "/s".
    EXPECT_FALSE(elevator[0]->ValueGroupController->ValueGreen->GetText().ends_with("/s"));
}

// Has no `SetUp` of its own, because the test picks another save and mine before the game starts.
class UpgradeInSakura : public GameTest {};

TEST_F(UpgradeInSakura, EveryAmountShowsTheCoinOfTheMinesContinent) {
    Play("include _late.play\n set-state /CurrentMine 10\n start\n wait 3");
    for (DialogUpgrade* dialog : {&Dialogs().DialogUpgradeElevator(), &Dialogs().DialogUpgradeGround()}) {
        dialog->OnShow();
        Play("wait 0.5");
        EXPECT_THAT(dialog->UpgradeCostText->CoinText().GetText(), HasSubstr(DATA_RESOURCES::TEXT_SPRITE::SAKURA_CASH));
        for (const DialogUpgradeItem* row : dialog->GetNode().GetAllInChildren<DialogUpgradeItem>()) {
            const std::string shown = row->ValueGroupController->ValueWhite->CoinText().GetText();
            // Only the ordinary cash sprite is ruled out, so a row whose value has no coin at all
            // passes too.
            EXPECT_THAT(shown, testing::Not(HasSubstr(DATA_RESOURCES::TEXT_SPRITE::CASH))) << shown;
        }
        Dialogs().HideAllDialog();
        Play("wait 1");
    }
}

}  // namespace
}  // namespace vosk
