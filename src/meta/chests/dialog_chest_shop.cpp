/*
 * Keeps the shop's super cash figure current and finds its chest rows on first request.
 */
#include "meta/chests/dialog_chest_shop.h"

#include "engine/text/text.h"
#include "meta/chests/dialog_chest_item.h"
#include "mine/mine_controller.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogChestShop::Start() {
    SetTitle(DATA_TEXT::DIALOG_CHEST_SHOP_TITLE);
    ButtonOpenSuperShop->OnClickCallback = [] {
        if (Game().MineController.Runs()) Game().MineController->OnClickSuperShop();
    };
    // The callback reports later changes only, so the first amount is written by hand below.
    Game().OnGlobalSuperCashChangeCallback.Add(*this, [this] { OnSuperCashChange(); });
    OnSuperCashChange();
}

const OrderedMap<ChestType, DialogChestItem*>& DialogChestShop::DialogChestItems() {
    // The flag, not an empty map, marks the search as done; of two rows for one kind the first
    // stays and the second is logged.
    if (!itemsFound_) {
        for (DialogChestItem* item : GetNode().GetAllInChildren<DialogChestItem>(Search::All)) {
            if (!_dialogChestItems.TryAdd(item->ChestType, item))
                Log("Two chest rows sell {}", NameOf(item->ChestType));
        }
        itemsFound_ = true;
    }
    return _dialogChestItems;
}

void DialogChestShop::OnSuperCashChange() {
    CurrentSuperCash->SetText(NumberFormatter::MinifyFormat(Data().SuperCash()));
}

}  // namespace vosk
