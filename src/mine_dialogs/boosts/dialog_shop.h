#pragma once

#include "shell/dialogs/item_shop_dialog.h"

namespace vosk {

class DialogSuperShopIAPPanel;
class UIButtonController;

/// Sells income boosts and instant cash for super cash, and offers those in stock for use.
class DialogShop : public ItemShopDialog {
public:
    DialogSuperShopIAPPanel* GoldPackPanel = nullptr;  ///< An offer's panel, which this dialog keeps hidden.
    UIButtonController* ButtonOpenSuperShop = nullptr;

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;
    /// Follows every change of the stock, also while hidden.
    void UpdateData() { UpdateBoostItem(); }

protected:
    void Start() override;
};

}  // namespace vosk
