#pragma once

#include "shell/base_controller.h"
#include "shell/ui/view.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// One kind of chest for sale, in the chest shop and among the super shop's chests.
class DialogChestItem : public BaseController {
public:
    UIButtonController* ButtonBuy = nullptr;
    vosk::ChestType ChestType = vosk::ChestType::Normal;
    CoinController* ChestPrice = nullptr;  ///< Keeps the price as its `Cash`.

    /// The card of that kind of chest, so wide; its picture grows with it.
    static ui::View Item(vosk::ChestType chestType, float width = 264);

    /// Asks to confirm, or offers the super shop when there is too little super cash.
    void OnClickButtonBuy();

protected:
    void Awake() override;
};

}  // namespace vosk
