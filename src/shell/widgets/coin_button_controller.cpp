/*
 * Drives a world button with a title and a price, passing amounts to the coin label below it and
 * swapping the plate by affordability.
 */
#include "shell/widgets/coin_button_controller.h"

#include "data/constants/data_text.h"
#include "engine/world/sprite_renderer.h"
#include "shell/ui/kit.h"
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
    // An unaffordable price stands on the grey plate, so that the button reads as off at once.
    auto* plate = GetNode().Get<SpriteRenderer>();
    if (!plate) return;
    // Remembers the plate unless it is the grey one put on here. Green, then unaffordable, shows
    // grey while `liveArt_` stays green, so the next affordable call restores it. A plate changed
    // from outside is picked up as the new live one.
    if (!liveArt_ || plate->GetSprite() != ui::OffArt(liveArt_)) liveArt_ = plate->GetSprite();
    plate->SetSprite(buyAble ? liveArt_ : ui::OffArt(liveArt_));
}

}  // namespace vosk
