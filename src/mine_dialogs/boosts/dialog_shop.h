#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class ItemShelves;
class UIButtonController;

/// Sells income boosts and instant cash, and offers those in stock for use.
class DialogShop : public BaseDialog {
public:
    Node* GoldPackPanel = nullptr;
    UIButtonController* ButtonOpenSuperShop = nullptr;
    ItemShelves* Shelves = nullptr;

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;

protected:
    void Start() override;
};

}  // namespace vosk
