#pragma once

#include <string>

#include "services/shop/store.h"
#include "shell/base_controller.h"

namespace vosk {

class CoinController;
class IAPButton;

/// A row of the super shop that sells super cash for money.
class DialogSuperShopItem : public BaseController {
public:
    Image* CashIcon = nullptr;
    IAPButton* iapButton = nullptr;
    CoinController* SuperCashGain = nullptr;
    Text* BuyValue = nullptr;
    double superCash = 0;  ///< What the purchase grants.
    int Value = 0;         ///< What it costs, in whole dollars; the price is a cent less.

    static void BuildView(Node& root);

    void setProduct(const std::string& id, int value, double superCash);

protected:
    void Awake() override;

private:
    void onPurchaseSuccess(const StoreProduct& product);
    void onPurchaseFalse(const StoreProduct& product, Store::FailureReason reason);
};

}  // namespace vosk
