/*
 * Gives an offer panel's button a shine as the panel starts, by running the tutorial's flash
 * effect on it and then adjusting the bar of that effect.
 */
#include "services/shop/dialog_super_shop_iap_panel.h"

#include "engine/ui/image.h"
#include "shell/effects/shine.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr Color FlashColor = colors::White.WithAlpha(0.8F);
constexpr float FlashWidth = 300;

}  // namespace

UIButtonController* DialogSuperShopIAPPanel::Button() const {
    return GetNode().GetInChildren<UIButtonController>(Search::All);
}

void DialogSuperShopIAPPanel::Start() {
    BaseController::Start();
    UIButtonController* button = Button();
    // A panel without a button simply gets no shine.
    if (!button) return;
    FlashEfect& flash = TutorialController::StartFlashEff(*button);
    // The bar belongs to the effect just started, so it can be adjusted only after that call.
    Node& bar = flash.flashImage->GetNode();
    bar.SetScale(1);
    flash.flashImage->SetColor(FlashColor);
    bar.SetWidth(FlashWidth);
}

}  // namespace vosk
