/*
 * Sets the title and wires the button at Start; a click hides this dialog first and then, if there
 * is a MineController, switches to the super shop.
 */
#include "shell/dialogs/dialog_not_enough_super_cash.h"

#include "shell/dialogs/super_shop.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogNotEnoughSuperCash::Start() {
    SetTitle(DATA_TEXT::DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE);
    ButtonGoToShop->OnClickCallback = [this] { OnClickGoToShop(); };
}

void DialogNotEnoughSuperCash::OnClickGoToShop() {
    OnHide();
    if (Game().MineController) SwitchToSuperShop();
}

}  // namespace vosk
