#pragma once

#include "data/ordered_map.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogChestItem;
class UIButtonController;

/// The chests for sale, with the way to more super cash.
class DialogChestShop : public BaseDialog {
public:
    UIButtonController* ButtonOpenSuperShop = nullptr;
    Text* CurrentSuperCash = nullptr;

    static void BuildView(Node& root);

    /// Its rows by the kind of chest they sell, one each; found once.
    const OrderedMap<ChestType, DialogChestItem*>& DialogChestItems();
    void OnSuperCashChange();

protected:
    void Start() override;

private:
    OrderedMap<ChestType, DialogChestItem*> _dialogChestItems;
    bool itemsFound_ = false;
};

}  // namespace vosk
