#pragma once

#include <map>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogShopItem;
class UIButtonController;

/// What the boost shop and the super shop both sell: a shelf of income boosts and one of instant cash, for super
/// cash, with those in stock offered for use. The first item a new player owns is shown how to use, and using it the
/// first time points at the close button.
class ItemShopDialog : public BaseDialog {
public:
    Node* ShopBoostContent = nullptr;
    Node* InstantCashContent = nullptr;
    UIButtonController* BtnClose = nullptr;
    /// By item id, one row for each item that was ever shown; made on demand, never destroyed.
    std::map<int, DialogShopItem*> DialogShopBoostItems;

    DialogShopItem* FindRow(int itemID) const;

protected:
    /// Shows a row for each item of the catalogue and of the stock, as they stand.
    void UpdateBoostItem();

private:
    DialogShopItem& CreateShopItem(int itemID, const ItemsEntity::Param& param);
    void OnClickBuyItem(int itemID);
    void OnClickUseItem(int itemID);
    Routine StartTutorial(int itemID);
};

}  // namespace vosk
