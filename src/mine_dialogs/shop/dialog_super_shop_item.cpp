/*
 * Sells one amount of super cash through the store. Awake wires the button, setProduct stores the
 * id, price and amount, and a completed purchase is recorded and granted from those stored values,
 * so setProduct must run before the row can be bought from.
 */
#include "mine_dialogs/shop/dialog_super_shop_item.h"

#include "engine/text/text.h"
#include "services/shop/iap_button.h"
#include "services/shop/offer_price.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogSuperShopItem::Awake() {
    BaseController::Awake();
    iapButton->onPurchaseComplete = [this](const StoreProduct& product) { onPurchaseSuccess(product); };
    iapButton->onPurchaseFailed = [this](const StoreProduct& product, Store::FailureReason reason) {
        onPurchaseFalse(product, reason);
    };
    // Raises the loading state at the click; both purchase callbacks end it first thing.
    iapButton->GetNode().Get<UIButtonController>()->OnClickCallback = [] { Game().StartLoading(); };
}

void DialogSuperShopItem::setProduct(const std::string& id, int value, double superCash) {
    iapButton->productId = id;
    SuperCashGain->SetMoney(superCash, false);
    Value = value;
    BuyValue->SetText(PriceLabel(value));
    // The parameter hides the field of the same name, so this-> is needed to reach the field.
    this->superCash = superCash;
}

void DialogSuperShopItem::onPurchaseSuccess(const StoreProduct& product) {
    Game().StopLoading();
    Log("onPurchaseSuccess {}", product.transactionID);
    PurchaseProductSuccess(iapButton->productId, product.receipt, Value);
    AddSuperCash(superCash);
    // The popup comes after the grant and only reports it.
    CreateReceiveEffectSuperCash(DATA_TEXT::YOU_BOUGHT, superCash);
}

void DialogSuperShopItem::onPurchaseFalse(const StoreProduct& product, Store::FailureReason reason) {
    Game().StopLoading();
    Log("onPurchaseFalse {} --- {}", product.transactionID, Store::NameOf(reason));
}

}  // namespace vosk
