/*
 * Sets the section before showing the super shop; the switch hides the boost shop first, then
 * opens at DEFAULT.
 */
#include "shell/dialogs/super_shop.h"

#include "shell/game.h"

namespace vosk {

void ShowSuperShop(ScrollViewPosition at) {
    SuperShop& shop = Dialogs().DialogSuperShop<SuperShop>();
    shop.SetCurrentScrollViewPosition(at);
    shop.OnShow();
}

void SwitchToSuperShop() {
    Dialogs().DialogShop<BaseDialog>().OnHide();
    ShowSuperShop(ScrollViewPosition::DEFAULT);
}

}  // namespace vosk
