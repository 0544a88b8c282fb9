// The mine's dialogs, empty and full, affordable and not. With VOSK_SHOTS set they are drawn into that folder.

#include <cstdlib>

#include "mine_dialogs/boosts/dialog_boost_overview.h"
#include "mine_dialogs/boosts/dialog_shop.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/managers/dialog_manager_sell.h"
#include "mine_dialogs/managers/manager_roster.h"
#include "mine_dialogs/overview/dialog_mine_overview.h"
#include "mine_dialogs/settings/dialog_setting.h"
#include "mine_dialogs/settings/dialog_setting_statistic.h"
#include "mine_dialogs/upgrade/dialog_upgrade.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/tutorial/tutorial_dialog_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

// Shows each dialog in several states of the game and checks its layout. The helpers build on each
// other: `Look` waits, draws and checks, `LookAndClose` also clears the screen, and `Everything`
// runs through all dialogs of one save under a common name.
class MineDialogsGallery : public GameTest {
protected:
    void Begin(std::string_view profile) { Play(fmt::format("include {}\n start\n wait 3", profile)); }

    // The wait lets the dialog settle before it is judged.
    void Look(const std::string& name, double seconds = 1.1) {
        Play(fmt::format("wait {}", seconds));
        // Without the variable `getenv` gives null and no picture is drawn, but the layout checks
        // below still run.
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/mine_{}.png", folder, name));
        Play("expect-no-overflow\n expect-no-overlap");
    }

    void Close() {
        Dialogs().HideAllDialog();
        // Gives the hidden dialog time to go before the next one opens, so that the two do not
        // meet in one picture.
        Play("wait 1");
    }

    void LookAndClose(const std::string& name) {
        Look(name);
        Close();
    }

    void Managers(const std::string& name) {
        for (DialogManager* dialog : {&Dialogs().DialogManagerCorridor(), &Dialogs().DialogManagerElevator(),
                                      &Dialogs().DialogManagerGround()}) {
            dialog->OnShow();
            // The node's name keeps the three pictures apart, since they share the prefix.
            LookAndClose(name + "_managers_" + dialog->GetNode().Name());
        }
    }

    /// Each upgrade dialog, at the step that `step` names (x1, x10, x50, Max).
    void Upgrades(const std::string& name, std::size_t step = 0) {
        auto& shaft = Dialogs().DialogUpgradeCorridor();
        // Only the shaft dialog needs a tier; elevator and warehouse exist once per mine.
        shaft.CurrentCorridorTier = 1;
        for (DialogUpgrade* dialog : {&shaft, &Dialogs().DialogUpgradeElevator(), &Dialogs().DialogUpgradeGround()}) {
            dialog->OnShow();
            if (step > 0) {
                Play("wait 0.1");  // the steps' buttons are wired on the dialog's first frame
                // The callback is run directly instead of through a tap, and `at` throws if there
                // is no such step.
                dialog->UpgradeButton.at(step)->OnClickCallback();
            }
            LookAndClose(name + "_" + dialog->GetNode().Name());
        }
    }

    void Everything(const std::string& name) {
        Managers(name);
        Upgrades(name);
        Dialogs().DialogMineOverview().OnShow();
        LookAndClose(name + "_overview");
        Dialogs().DialogShop().OnShow();
        LookAndClose(name + "_shop");
        Dialogs().DialogBoostOverview().OnShow();
        LookAndClose(name + "_boost_overview");
        Dialogs().DialogSetting().OnShow();
        LookAndClose(name + "_settings");
        Dialogs().DialogSettingStatistic().OnShow();
        LookAndClose(name + "_statistics");
    }
};

TEST_F(MineDialogsGallery, EarlyMine) {
    Begin("_early.play");
    Everything("early");
    // Broke: the wallet spent (which the HUD hears of), and ten levels asked for, which the second of income before
    // the shot cannot pay.
    BaseController::UseCash(Save().Cash);
    Managers("broke");
    // Index 1 is the x10 step.
    Upgrades("broke", 1);

    const auto& corridor = Data().CurrentMineSavegame().CorridorManagerDictionary;
    // Relies on the early save having at least one shaft manager, as an empty dictionary has no
    // first entry to read.
    const auto& manager = *corridor.begin()->second;
    // The price is made up and the callback left empty, as nothing is sold here.
    Dialogs().DialogManagerSell().OnShow(3200, manager.ManagerName, Data().ManagerParams.At(manager.ManagerID), {});
    LookAndClose("sell");

    // Enough free managers for the filter, one of whose skills runs.
    const ManagerRoster roster(Data().CurrentMineSavegame(), ManagerArea::Corridor);
    for (int i = 0; i < 12; ++i) {
        roster.NextManagerSavegame(0.5, 0.5);
        // Moves the mine's own hire counter on, as a purchase would, so that the twelve managers
        // get different buy orders.
        ++roster.ManagerBuyOrder();
    }
    // A start five seconds in the past shows the skill in mid-run; shaft 1 must have a seated
    // manager for this.
    Data().CurrentMineSavegame().GetCorridorSavegame(1)->TimeActiveSkill = Now() - 5 * TicksPerSecond;
    Save().Cash = 1e6;
    Dialogs().DialogManagerCorridor().OnShow();
    LookAndClose("crowded_managers");

    TutorialDialogController& speaker = *Game().TutorialController->TutorialDialogController;
    speaker.Show({DATA_TEXT::TUTORIAL_TEXT_HIRE_MANAGER}, {});
    // The speaker gets two seconds instead of 1.1 and is hidden by its own `Hide`, so
    // `LookAndClose` is not used.
    Look("speaker", 2);
    speaker.Hide();
}

TEST_F(MineDialogsGallery, LateMine) {
    Begin("_late.play");
    Save().Inventory.Set(Data().ShopItemDictionary.begin()->first, 3);
    // The first and last items on sale get stock, 3 and 12, so that counts of one and two digits
    // are both drawn.
    Save().Inventory.Set(std::prev(Data().ShopItemDictionary.end())->first, 12);
    Everything("late");
}

TEST_F(MineDialogsGallery, NewMine) {
    // Loads no save, so `Begin` does not fit: the game starts from nothing, and a tap on the
    // background comes before the dialogs are opened.
    Play("start\n wait 6\n tap bkgImage\n wait 2");
    Everything("new");
}

}  // namespace
}  // namespace vosk
