/*
 * Prices one kind of chest from the chest table and opens the confirm dialog for it, or the one
 * for missing super cash.
 */
#include "meta/chests/dialog_chest_item.h"

#include "meta/chests/chest_controller.h"
#include "meta/chests/dialog_chest_confirm.h"
#include "shell/dialogs/dialog_not_enough_super_cash.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogChestItem::Awake() {
    // `ChestType` must be set before this runs, or the price is that of a common chest.
    ChestPrice->SetMoney(ChestController::Chest(ChestType).SuperCashCost, false, true);
    ButtonBuy->OnClickCallback = [this] { OnClickButtonBuy(); };
}

void DialogChestItem::OnClickButtonBuy() {
    if (!CheckEnoughSuperCash(ChestPrice->Cash)) return Dialogs().DialogNotEnoughSuperCash().OnShow();
    Dialogs().DialogChestConfirm().OnShow(ChestType);
}

}  // namespace vosk
