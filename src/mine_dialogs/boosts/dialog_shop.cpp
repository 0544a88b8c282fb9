/*
 * Connects the shop to the stock, the larger shop and the tutorial. The offers are refreshed on
 * each showing and on each item change, and hiding the dialog ends its two tutorial steps.
 */
#include "mine_dialogs/boosts/dialog_shop.h"

#include "mine/mine_controller.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogShop::Start() {
    ItemShopDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_SHOP_TITLE);
    BtnClose = BackgroundDialog()->ButtonClose;
    ButtonOpenSuperShop->OnClickCallback = [] {
        // Looked up at the time of the click. Without a mine the button does nothing.
        if (vosk::MineController* mine = Game().MineController) mine->OnClickSuperShop();
    };
    Game().OnItemChangeCallback.Add(*this, [this] { UpdateData(); });
    GoldPackPanel->GetNode().SetActive(false);
}

void DialogShop::OnShow() {
    ItemShopDialog::OnShow();
    UpdateBoostItem();
}

void DialogShop::OnHide() {
    ItemShopDialog::OnHide();
    Tutorial().RemoveTutorial(TutorialType::ShopUseFirstItem, true);
    Tutorial().RemoveTutorial(TutorialType::CloseShopDialog, true);
}

}  // namespace vosk
