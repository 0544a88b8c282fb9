/*
 * Drives the mine overview dialog through saved games and checks its activate button, its shares
 * of income and its total. Each test loads and starts a game with `Play` before it calls `Open`,
 * since the dialog reads the current mine. Expectations are then made partly on the dialog's
 * widgets and partly on the text on screen.
 */
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/overview/dialog_mine_overview.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "shell/widgets/value_group_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class MineOverview : public GameTest {
protected:
    DialogMineOverview& Open() {
        DialogMineOverview& dialog = Dialogs().DialogMineOverview();
        dialog.OnShow();
        Play("wait 0.5");
        return dialog;
    }
};

TEST_F(MineOverview, ActivateStartsEveryReadyManagerWithOneSoundAndThenGreysOut) {
    Play("include _early.play\n start\n wait 2");
    DialogMineOverview& dialog = Open();
    ASSERT_TRUE(dialog.ButtonActiveAll->IsInteractable());
    // The returned text holds both event listings, and the count below runs over all of it, so the
    // sound may occur only once in the two together.
    const std::string events = Play("events\n tap DialogMineOverview/ButtonActiveAll\n wait 0.2\n events");
    for (const auto& [order, manager] : Data().CurrentMineSavegame().CorridorManagerDictionary) {
        EXPECT_GT(manager->TimeActiveSkill, 0) << order;
    }
    int sounds = 0;
    for (std::size_t at = events.find("activeskill"); at != std::string::npos;
         at = events.find("activeskill", at + 1)) {
        // Searching on from `at + 1` finds the next match instead of the same one again.
        ++sounds;
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(dialog.ButtonActiveAll->IsInteractable());
}

TEST_F(MineOverview, ALoneShaftWithoutAManagerHasAllButAllOfTheIncome) {
    Play(
        "include _veteran.play\n"
        "set-state /Mines/0 {\"ContinentIndex\":0,\"MineIndex\":0,\"ElevatorLevel\":5,\"GroundLevel\":5,"
        "\"CorridorLevel\":[5,0]}\n"
        "start\n wait 2");
    Open();
    Play("expect DialogMineOverview/\"No manager assigned.\"\n expect DialogMineOverview/\"99.99%\"");
    Play("expect DialogMineOverview/\"Mine Shaft 1 Level 5\"\n expect-no DialogMineOverview/\"Mine Shaft 2\"");
    EXPECT_FALSE(Dialogs().DialogMineOverview().ButtonActiveAll->IsInteractable());
}

TEST_F(MineOverview, AMineWithoutShaftsShowsNoIncomeOfTheMineBefore) {
    Play("include _early.play\n start\n wait 2");
    // The reference outlives the change of mine, so the last check reads the very widget that held
    // the old income.
    const CoinController& total = *Open().ValueGroupController->ValueWhite;
    // A total of zero here would let the final check pass without proving anything.
    ASSERT_GT(total.Cash, 0);
    Dialogs().HideAllDialog();

    Game().CreateNewMine();
    Game().GoToMine(1);
    Play("wait 4");
    Open();
    EXPECT_EQ(total.Cash, 0);
    Play("expect DialogMineOverview/\"0/s\"");
}

}  // namespace
}  // namespace vosk
