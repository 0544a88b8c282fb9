/*
 * Checks the way from the chest shop through the confirmation to the opening of the chest, and the
 * texts that tell what a chest holds. The tests share one confirmation dialog, and `OnShow` fills
 * it anew for the kind it is given. A purchase takes the super cash, puts the chest into the save
 * and opens it on top of the confirmation, which stays up for another try.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/text/text.h"
#include "meta/chests/dialog_chest_confirm.h"
#include "meta/chests/dialog_chest_shop.h"
#include "meta/chests/open_chest.h"
#include "meta/chests/open_chest_effect.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class ChestShop : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static DialogChestConfirm& Confirm() { return Dialogs().DialogChestConfirm(); }

    /// The rows shown, by rarity; empty for one that is hidden.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Text* row : Confirm().ChestContainText) {
            // The row's parent is what gets switched off, so its state decides and not the text,
            // which a hidden row may still hold.
            rows.push_back(row->GetNode().Parent()->IsActiveSelf() ? row->GetText() : "");
        }
        return rows;
    }

    void Look(const std::string& name) {
        // The check for overflowing text runs every time; a picture is taken only when
        // `VOSK_SHOTS` names a folder.
        Play("wait 1\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS"))
            Play(fmt::format("shot {}/chest_shop_{}.png", folder, name));
    }
};

TEST_F(ChestShop, TheConfirmationTellsWhatEachChestPromises) {
    using testing::ElementsAre;
    Confirm().OnShow(ChestType::Normal);
    EXPECT_EQ(Confirm().ContainText->GetText(), "Chest contains:");
    EXPECT_THAT(Rows(), ElementsAre("8 random cards", "", "", ""));
    // The same dialog is shown again without being hidden, so the row for random cards has to go
    // away by itself.
    Confirm().OnShow(ChestType::Rare);
    EXPECT_EQ(Confirm().ContainText->GetText(), "Contains at least");
    EXPECT_THAT(Rows(), ElementsAre("", "4 Rare Cards", "", ""));
    Confirm().OnShow(ChestType::Epic);
    EXPECT_THAT(Rows(), ElementsAre("", "8 Rare Cards", "3 Epic Cards", "10% chance to get a Legendary Card"));
    Confirm().OnShow(ChestType::Legendary);
    EXPECT_THAT(Rows(), ElementsAre("", "18 Rare Cards", "8 Epic Cards", "1 Legendary Card"));
    EXPECT_EQ(Confirm().CardNumber->GetText(), "70 Cards");
}

TEST_F(ChestShop, ABoughtChestOpensOnItsOwnKindAndExactlyEnoughIsEnough) {
    const double price = ChestController::Chest(ChestType::Epic).SuperCashCost;
    // Exactly the price, so a comparison that asked for more than the price would refuse the
    // purchase.
    Save().SuperCash = price;
    Dialogs().DialogChestShop().OnShow();
    Play("wait 0.5\n tap DialogChestItemEpic/ButtonBuy\n wait 0.5\n tap DialogChestConfirm/ButtonBuy\n wait 0.5");
    EXPECT_EQ(Save().SuperCash, 0);
    EXPECT_EQ(Save().ChestSavegames.Get(ChestType::Epic), 1);
    ASSERT_TRUE(Dialogs().OpenChest().isShowing());
    EXPECT_EQ(Dialogs().OpenChest().OpenChestEffect->ChestType, ChestType::Epic);
    EXPECT_TRUE(Confirm().isShowing()) << "it waits beneath";

    // Too little now: the way to more super cash, and nothing taken.
    Dialogs().OpenChest().OnHide();
    // The balance is now zero. The tap lands on the confirmation that was waiting beneath, and the
    // count of one shows that no second chest was given.
    Play("wait 0.5\n tap DialogChestConfirm/ButtonBuy\n wait 0.5\n expect ButtonGoToShop");
    EXPECT_EQ(Save().ChestSavegames.Get(ChestType::Epic), 1);
}

TEST_F(ChestShop, Gallery) {
    Dialogs().DialogChestShop().OnShow();
    Look("shop");
    // The shop would otherwise still be up in the pictures of the confirmation.
    Dialogs().HideAllDialog();
    for (const ChestType type : {ChestType::Normal, ChestType::Epic}) {
        Confirm().OnShow(type);
        Look(std::string("confirm_") + NameOf(type));
    }
}

}  // namespace
}  // namespace vosk
