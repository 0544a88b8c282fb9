#pragma once

#include <functional>

#include "data/tables/manager_entities.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// Pays for a manager: half the price at once, or all of it after a video.
class DialogManagerSell : public BaseDialog {
public:
    /// Takes the manager away; false when there is none to sell any more.
    using SaleCallback = std::function<bool()>;

    CoinController* PriceText = nullptr;
    Text* ManagerName = nullptr;
    Text* ManagerType = nullptr;
    Text* ManagerDescription = nullptr;
    Image* ManagerAvatar = nullptr;
    UIButtonController* ButtonSellNormal = nullptr;
    UIButtonController* ButtonSellWithAd = nullptr;
    CoinController* HalfPriceText = nullptr;  ///< On the normal button.
    double PriceCash = 0;                     ///< The full price.

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow(double cash, const std::string& name, const ManagerEntity::Param& managerParam,
                const SaleCallback& onSellManagerCallback);

private:
    void OnSellManager(double price, const std::string& name, const SaleCallback& onSellManagerCallback, int showing);

    int showings_ = 0;
};

}  // namespace vosk
