#pragma once

#include <map>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogShopItem;
class DialogSuperShopIAPPanel;
class UIButtonController;

/// Sells income boosts and instant cash for super cash, and offers those in stock for use.
class DialogShop : public BaseDialog {
public:
    DialogSuperShopIAPPanel* GoldPackPanel = nullptr;  ///< An offer's panel, which this dialog keeps hidden.
    Node* ShopBoostContent = nullptr;
    Node* InstantCashContent = nullptr;
    UIButtonController* ButtonOpenSuperShop = nullptr;
    UIButtonController* BtnClose = nullptr;

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;
    /// Follows every change of the stock, also while hidden.
    void UpdateData() { UpdateBoostItem(); }

    /// The row of an item, by id; rows are made when first needed and then kept.
    DialogShopItem* FindRow(int itemID) const;

protected:
    void Start() override;

private:
    void UpdateBoostItem();
    DialogShopItem& CreateShopItem(int itemID, const ItemsEntity::Param& param);
    void OnClickBuyItem(int itemID);
    void OnClickUseItem(int itemID);
    Routine StartTutorial(int itemID);

    std::map<int, DialogShopItem*> DialogShopBoostItems;
};

}  // namespace vosk
