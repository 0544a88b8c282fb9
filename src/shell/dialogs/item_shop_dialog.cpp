/*
 * Fills the two shelves from the shop catalogue and the stock, and handles buying and using. Rows
 * are kept in DialogShopBoostItems by item id and reused: UpdateBoostItem hides them, then refills
 * and shows those that apply. Clicks come back through the callbacks set in CreateShopItem, which
 * carry the item id.
 */
#include "shell/dialogs/item_shop_dialog.h"

#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "shell/dialogs/dialog_shop_item.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr double TutorialDelaySeconds = 0.1;

}  // namespace

DialogShopItem* ItemShopDialog::FindRow(int itemID) const {
    const auto found = DialogShopBoostItems.find(itemID);
    return found == DialogShopBoostItems.end() ? nullptr : found->second;
}

void ItemShopDialog::UpdateBoostItem() {
    // Hiding first makes a row vanish once its item is in neither list below.
    for (const auto& [id, row] : DialogShopBoostItems) row->GetNode().SetActive(false);

    for (const auto& [id, param] : Data().ShopItemDictionary) {
        DialogShopItem& row = FindRow(id) ? *FindRow(id) : CreateShopItem(id, param);
        row.SetParam(param);
        row.SetBuyType(true);
        row.GetNode().SetActive(true);
    }
    const auto& stock = Save().Inventory;
    // The stock must come second: an item in both lists shares one row, which turns here from buy
    // to use. With 3 in stock it ends up with the use button and the count 3.
    for (const auto& [id, count] : stock) {
        const ItemsEntity::Param& param = Data().ItemDictionary.At(id);
        DialogShopItem& row = FindRow(id) ? *FindRow(id) : CreateShopItem(id, param);
        row.SetParam(param);
        row.SetBuyType(false);
        row.ButtonUseTextRemain->SetText(Format(DATA_TEXT::LEFT_TEXT, count));
        row.GetNode().SetActive(true);
    }
    RebuildLayout(*ShopBoostContent);
    RebuildLayout(*InstantCashContent);

    // The first boost that the tutorial grants is to be used here.
    const auto& catalogue = Data().ShopItemDictionary;
    if (Save().CurrentMineUnlocked == 0 && stock.Count() == 1 && !catalogue.IsEmpty()) {
        const auto& [firstID, firstParam] = *catalogue.begin();
        // The item held must be the catalogue's first, exactly once, and the dialog must be
        // showing.
        if (stock.Get(firstID) == 1 && isShowing()) StartRoutine(StartTutorial(firstID));
    }
}

Routine ItemShopDialog::StartTutorial(int itemID) {
    co_await Seconds{TutorialDelaySeconds};
    // Looked up again by id after the wait, and skipped if there is no row.
    if (DialogShopItem* row = FindRow(itemID)) {
        Tutorial().CreateTutorial(TutorialType::ShopUseFirstItem, row->ButtonUse->GetNode(), true, 1);
    }
}

DialogShopItem& ItemShopDialog::CreateShopItem(int itemID, const ItemsEntity::Param& param) {
    // A type other than InstantCash lands on the boost shelf.
    Node* content = param.ItemType == ItemType::InstantCash ? InstantCashContent : ShopBoostContent;
    auto& row = InstantiateTemplate<DialogShopItem>(DATA_RESOURCES::PREFAB::DIALOG_SHOP_ITEM, content);
    DialogShopBoostItems[itemID] = &row;
    row.ButtonBuy->OnClickCallback = [this, itemID] { OnClickBuyItem(itemID); };
    row.ButtonUse->OnClickCallback = [this, itemID] { OnClickUseItem(itemID); };
    return row;
}

void ItemShopDialog::OnClickBuyItem(int itemID) {
    const ItemsEntity::Param& param = Data().ItemDictionary.At(itemID);
    // A bought item works at once: a boost starts and instant cash pays out.
    UseSuperCash(
        param.SuperCashCost, SpendSuperCashType::PurchaseBoostItem,
        [this, itemID] {
            // The item goes into the stock before it is used, the same path as an item already
            // owned.
            AddItem(itemID, false, 1);
            UseItem(itemID);
        },
        &param);
}

void ItemShopDialog::OnClickUseItem(int itemID) {
    UseItem(itemID);
    TutorialController& tutorial = Tutorial();
    tutorial.RemoveTutorial(TutorialType::ShopUseFirstItem, true);
    // The flag is kept in the preferences, so the pointer to the close button is given once.
    if (Prefs().GetInt(CONST::FIRST_USE_ITEM_SHOP) == 0) {
        Prefs().SetInt(CONST::FIRST_USE_ITEM_SHOP, 1);
        tutorial.CreateTutorial(TutorialType::CloseShopDialog, BtnClose->GetNode(), true, 0.75F);
    }
}

}  // namespace vosk
