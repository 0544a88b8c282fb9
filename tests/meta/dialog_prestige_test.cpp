/*
 * Checks the prestige dialog of the first mine against the parameter table behind it. Before each
 * test the fixture starts the game from the same script; a test then changes the save, opens the
 * dialog through Game().OpenPrestigeDialog(0) and compares its fields with rows of that table.
 * Paying is done by tapping PrestigeButton, so the colours, the toast and the changes in the save
 * are tested along the path a player takes.
 */
#include "meta/prestige/dialog_prestige.h"

#include <gmock/gmock.h>

#include "data/constants/color.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/laboratory/skill_controller.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class Prestige : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static DialogPrestige& Dialog() { return Dialogs().DialogPrestige(); }
    // At(0) picks the first mine's table. The index inside it is a prestige count, so a mine at
    // count 0 is offered row 1, and row 0 holds the factor it has now.
    static const MineFactorsEntity::Param& Row(int prestige) {
        return Data().MineFactorsEntityParams.At(0).At(prestige);
    }
    static bool PriceIsWhite() { return Dialog().PrestigeCost->CoinText().GetColor() == colors::White; }
    static bool ButtonLooksOff() {
        return Dialog().PrestigeButton->GetImage()->GetColor() == COLOR::COLOR_BUTTON_DISABLE;
    }
};

TEST_F(Prestige, TheNextRowGivesThePriceTheRewardAndTheNewFactor) {
    Game().OpenPrestigeDialog(0);
    Play("wait 0.5");
    EXPECT_EQ(Dialog().PrestigeCost->Cash, Row(1).Cost);
    EXPECT_EQ(Dialog().SuperReward, Row(1).SuperCashGained);
    const double factor = Game().GetMineFactor(0);
    // The present factor already contains Row(0).Factor, so that is divided out before the next
    // row's factor goes in.
    EXPECT_THAT(Dialog().NextFactor->GetText(),
                HasSubstr(NumberFormatter::MinifyIncomeFactor(factor * Row(1).Factor / Row(0).Factor) + "x"));
    EXPECT_THAT(Dialog().RestartMineText->GetText(), "Restart your Coal Mine");

    // One level on, the row after; at the last row there is no dialog.
    Save().Mines[0]->PrestigeCount = 1;
    Game().OpenPrestigeDialog(0);
    EXPECT_EQ(Dialog().PrestigeCost->Cash, Row(2).Cost);
    // The dialog opened above has to go first, or the isShowing check below would find that one
    // still open.
    Dialogs().HideAllDialog();
    Save().Mines[0]->PrestigeCount = Data().MineFactorsEntityParams.At(0).Count() - 1;
    Play("wait 0.5");
    Game().OpenPrestigeDialog(0);
    EXPECT_FALSE(Dialog().isShowing());
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("More Prestige Level Coming Soon!"));
}

TEST_F(Prestige, TheLaboratoryLowersThePriceThatIsShownAndCharged) {
    // The prestige skill at its fourth level takes 20 %.
    Save().SkillSaveGame.Set(9, 4);
    // The skill level was written straight into the save, so the controller is told by hand before
    // the dialog works out its price.
    Game().SkillController->OnSkillChanged();
    Game().OpenPrestigeDialog(0);
    EXPECT_DOUBLE_EQ(Dialog().PrestigeCost->Cash, Row(1).Cost * 0.8);

    // Exactly the price shows red, and pays all the same: the button looks live.
    Save().Cash = Dialog().PrestigeCost->Cash;
    Play("wait 0.5");
    EXPECT_FALSE(PriceIsWhite());
    EXPECT_FALSE(ButtonLooksOff());
    // Half as much again lies strictly above the price. Equality is thus short for the text's
    // colour but enough for the button.
    Save().Cash *= 1.5;
    Play("wait 0.1");
    EXPECT_TRUE(PriceIsWhite());
    EXPECT_FALSE(ButtonLooksOff());
    // With exactly the reduced price in hand, a balance of 0 shows that the reduced price was
    // taken; the full Row(1).Cost would not have been covered.
    Save().Cash = Dialog().PrestigeCost->Cash;
    Play("tap PrestigeButton");
    EXPECT_EQ(Save().Cash, 0);
    EXPECT_EQ(Save().Mines[0]->PrestigeCount, 1);
}

TEST_F(Prestige, ShortOfThePriceNothingHappens) {
    Save().Cash = Row(1).Cost / 2;
    Game().OpenPrestigeDialog(0);
    Play("wait 0.5");
    EXPECT_TRUE(ButtonLooksOff());
    Play("tap PrestigeButton");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough Cash"));
    EXPECT_TRUE(Dialog().isShowing());
    EXPECT_EQ(Save().Mines[0]->PrestigeCount, 0);
    // The refused tap must not pay the super cash reward either.
    EXPECT_EQ(Save().SuperCash, 2500);
}

}  // namespace
}  // namespace vosk
