#pragma once

#include <vector>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// What a chest holds, and its purchase. It stays open under the chest screen that a purchase opens.
class DialogChestConfirm : public BaseDialog {
public:
    Text* ChestNameText = nullptr;
    Image* ChestRibbon = nullptr;
    Text* TreasureIcon = nullptr;
    Text* ContainText = nullptr;
    Text* CardNumber = nullptr;
    StackLayout* ChestVerticalLayoutGroup = nullptr;
    std::vector<Text*> ChestContainText;  ///< By card rarity; each is shown through its parent.
    UIButtonController* ButtonBuy = nullptr;
    CoinController* ChestCost = nullptr;  ///< Its `Cash` is what is charged.
    vosk::ChestType ChestType = vosk::ChestType::Normal;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow(vosk::ChestType chestType);
    void OnClickBuyChest();

protected:
    void Start() override;
};

}  // namespace vosk
