#include "shell/widgets/coin_button_controller.h"

#include "data/constants/data_text.h"
#include "shell/widgets/coin_controller.h"

namespace vosk {

void CoinButtonController::Awake() {
    SetText(DATA_TEXT::NEW_SHAFT);
}

CoinController& CoinButtonController::CoinController() const {
    return *Ref<vosk::CoinController>(GetNode().GetInChildren<vosk::CoinController>());
}

double CoinButtonController::Cash() const {
    return CoinController().Cash;
}

void CoinButtonController::SetMoney(double cash, bool minify) {
    CoinController().SetMoney(cash, minify);
}

void CoinButtonController::SetBuyAble(bool buyAble) {
    CoinController().SetMoneyColor(buyAble);
}

}  // namespace vosk
