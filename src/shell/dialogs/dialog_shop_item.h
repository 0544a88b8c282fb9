#pragma once

#include "shell/base_controller.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// An income boost or a sum of instant cash on a shop's shelf, to buy or, once owned, to use.
class DialogShopItem : public BaseController {
public:
    Text* BoostDuration = nullptr;
    Text* BoostMultiple = nullptr;
    Text* InstantCashIcon = nullptr;
    Image* ItemIcon = nullptr;
    UIButtonController* ButtonBuy = nullptr;
    CoinController* ButtonBuyValue = nullptr;
    UIButtonController* ButtonUse = nullptr;
    Text* ButtonUseTextRemain = nullptr;

    static void BuildView(Node& root);

    void SetParam(const ItemsEntity::Param& param);
    /// Shows the buy button, or else the use button.
    void SetBuyType(bool isBuy);
};

}  // namespace vosk
