#include "mine_dialogs/managers/dialog_manager_sell.h"

#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine_dialogs/managers/manager_texts.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogManagerSell::OnShow(double cash, const std::string& name, const ManagerEntity::Param& managerParam,
                               const SaleCallback& onSellManagerCallback) {
    BaseDialog::OnShow();
    SetTitle(DATA_TEXT::DIALOG_SELL_MANAGER_TITLE);
    PriceCash = cash;
    PriceText->SetCoinType(CurrentCoinType());
    PriceText->SetMoney(cash);
    HalfPriceText->SetCoinType(CurrentCoinType());
    HalfPriceText->SetMoney(cash * 0.5);
    ManagerName->SetText(name);
    ManagerType->SetText(ManagerTexts::Rarity(managerParam));
    ManagerType->SetColor(ManagerTexts::RarityColor(managerParam));
    ManagerAvatar->SetSprite(DataUtils::GetAvatarSprite(managerParam.Area, managerParam.RarityID));
    ManagerDescription->SetText(ManagerTexts::SaleEffect(managerParam));

    // Each button pays for the manager and the price of this showing, however late a video's reward comes.
    const int showing = ++showings_;
    ButtonSellNormal->OnClickCallback = [this, cash, name, onSellManagerCallback, showing] {
        OnSellManager(cash * 0.5, name, onSellManagerCallback, showing);
    };
    ButtonSellWithAd->OnClickCallback = [this, cash, name, onSellManagerCallback, showing] {
        OnSellManager(cash, name, onSellManagerCallback, showing);
    };
}

void DialogManagerSell::OnSellManager(double price, const std::string& name, const SaleCallback& onSellManagerCallback,
                                      int showing) {
    // The manager goes first: one that is gone or has sat down since is not paid for.
    if (onSellManagerCallback && onSellManagerCallback()) {
        AddCash(price);
        ShowToast(
            Format(DATA_TEXT::SELL_MANAGER_FOR, CURRENT_CASH_SPRITE() + " " + NumberFormatter::MinifyFormat(price)));
        Log("sold {} for {}", name, price);
    }
    // A late reward leaves the sale of another manager open.
    if (isShowing() && showing == showings_) OnHide();
}

}  // namespace vosk
