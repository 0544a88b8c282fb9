/*
 * Follows boosts through the shop dialog: bought with super cash, taken from stock, and explained
 * by the tutorial on first use. The tests change the savegame directly, open the shop through the
 * fixture, tap its buttons and compare the rows with the inventory. Stock written before `Open` is
 * picked up when the shop shows; stock changed while it is open needs a callback or `UpdateData`
 * to reach the rows.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "mine_dialogs/boosts/dialog_shop.h"
#include "shell/dialogs/dialog_shop_item.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class BoostShop : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n set-state /SuperCash 100000\n start\n wait 3"); }

    // The tap paths name no row, so the tests work with the first item on sale, whose row they
    // expect to be hit.
    static int FirstBoost() { return Data().ShopItemDictionary.begin()->first; }
    static const ItemsEntity::Param& Param(int id) { return Data().ItemDictionary.At(id); }

    DialogShop& Open() {
        DialogShop& shop = Dialogs().DialogShop();
        shop.OnShow();
        Play("wait 0.5");
        return shop;
    }
};

TEST_F(BoostShop, ABoughtBoostIsUsedAtOnceAndAStockShowsOnItsOwnRow) {
    DialogShop& shop = Open();
    const int boost = FirstBoost();
    DialogShopItem& row = *shop.FindRow(boost);
    EXPECT_TRUE(row.ButtonBuy->GetNode().IsActiveSelf());

    Play(
        "tap DialogShop/ShopBoostContent/ButtonBuy\n wait 0.5\n tap ButtonConfirm\n wait 0.5\n tap "
        "ReceiveEffect/bkgImage\n wait 1");
    EXPECT_EQ(Save().SuperCash, 100000 - Param(boost).SuperCashCost);
    // The bought boost never stays in the inventory; its effect shows as an end time stored under
    // its income factor.
    EXPECT_FALSE(Save().Inventory.Contains(boost));
    EXPECT_GT(Save().BoostMultipleEndTime.Get(Param(boost).CompleteIncomeIncreaseFactor), Now());

    // Owned, the same row offers its use and the count.
    Game().AddItem(boost, false, 2);
    // The items were added behind the open dialog's back, so the change is announced here by hand.
    Game().InvokeOnItemChangeCallback();
    Play("wait 0.1");
    // The same address proves that the row was updated in place, which also keeps the reference
    // `row` valid for the checks that follow.
    EXPECT_EQ(shop.FindRow(boost), &row);
    EXPECT_FALSE(row.ButtonBuy->GetNode().IsActiveSelf());
    EXPECT_EQ(row.ButtonUseTextRemain->GetText(), "2 Left");

    Play("tap DialogShop/ShopBoostContent/ButtonUse\n wait 0.5\n tap ReceiveEffect/bkgImage\n wait 1");
    EXPECT_EQ(Save().Inventory.Get(boost), 1);
    EXPECT_EQ(row.ButtonUseTextRemain->GetText(), "1 Left");
    Play("tap DialogShop/ShopBoostContent/ButtonUse\n wait 0.5");
    // Using the last unit removes the entry itself instead of leaving a count of 0, and the row
    // goes back to offering the purchase.
    EXPECT_FALSE(Save().Inventory.Contains(boost));
    EXPECT_TRUE(row.ButtonBuy->GetNode().IsActiveSelf());
}

TEST_F(BoostShop, AnItemThatTheShopDoesNotSellGetsOneRowOfItsOwn) {
    // Zero stands for "none found" and is ruled out before the id is used.
    int unsold = 0;
    for (const auto& [id, item] : Data().ItemDictionary) {
        if (!Data().ShopItemDictionary.Contains(id) &&
            (item.ItemType == ItemType::IncomeFactor || item.ItemType == ItemType::InstantCash)) {
            unsold = id;
            break;
        }
    }
    ASSERT_NE(unsold, 0);
    Save().Inventory.Set(unsold, 4);
    DialogShop& shop = Open();
    DialogShopItem* row = shop.FindRow(unsold);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ButtonUseTextRemain->GetText(), "4 Left");
    Save().Inventory.Set(unsold, 3);
    shop.UpdateData();
    EXPECT_EQ(shop.FindRow(unsold), row);
    EXPECT_EQ(row->ButtonUseTextRemain->GetText(), "3 Left");
}

TEST_F(BoostShop, TheFirstUseLeadsToTheCloseButtonOnlyOnce) {
    Prefs().SetInt(CONST::FIRST_USE_ITEM_SHOP, 0);
    // The lesson needs a stock of exactly one unit, so whatever the loaded save held is cleared
    // first.
    Save().Inventory.Clear();
    Save().Inventory.Set(FirstBoost(), 1);
    Open();
    TutorialController& tutorial = *Game().TutorialController;
    EXPECT_TRUE(tutorial.IsShown(TutorialType::ShopUseFirstItem));
    Play("tap DialogShop/ShopBoostContent/ButtonUse\n wait 0.5");
    EXPECT_FALSE(tutorial.IsShown(TutorialType::ShopUseFirstItem));
    EXPECT_TRUE(tutorial.IsShown(TutorialType::CloseShopDialog));
    // The preference is written on use, before the shop is closed.
    EXPECT_EQ(Prefs().GetInt(CONST::FIRST_USE_ITEM_SHOP), 1);
    Play("tap ReceiveEffect/bkgImage\n wait 1\n tap DialogShop/ButtonClose\n wait 0.5");
    EXPECT_FALSE(tutorial.IsShown(TutorialType::CloseShopDialog));

    Save().Inventory.Set(FirstBoost(), 2);
    Open();
    EXPECT_FALSE(tutorial.IsShown(TutorialType::ShopUseFirstItem));  // Two units are no lesson.
    Play("tap DialogShop/ShopBoostContent/ButtonUse\n wait 0.5");
    // The preference is 1 by now, so this use no longer points at the close button.
    EXPECT_FALSE(tutorial.IsShown(TutorialType::CloseShopDialog));
}

}  // namespace
}  // namespace vosk
