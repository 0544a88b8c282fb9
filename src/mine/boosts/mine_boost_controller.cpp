#include "mine/boosts/mine_boost_controller.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/boosts/boost_controller.h"
#include "mine/mine_controller.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

/// Whole seconds, in the short form.
std::string TimeLeft(Ticks ticks) {
    return NumberFormatter::FormatTimeString(std::int64_t{ticks / TicksPerSecond});
}

}  // namespace

void MineBoostController::Start() {
    BaseMineController::Start();
    if (auto* button = MineController().TopMenu->GetNode().Get<UIButtonController>()) {
        button->OnClickCallback = [this] { OnClickTopMenu(); };
    }
}

void MineBoostController::OnClickTopMenu() {
    if (Game().BoostController->HaveBoost()) Dialogs().DialogBoostOverview<BaseDialog>().OnShow();
}

void MineBoostController::Update() {
    if (!GameController::Instance()) return;
    const BoostController& boosts = *Game().BoostController;
    UIButtonController& button = *MineController().ButtonBoost;
    if (!boosts.HaveBoost()) {
        PanelX2Cash->SetActive(false);
        PanelX2IdleCash->SetActive(false);
        button.SetText(DATA_TEXT::BUTTON_BOOST);
        return;
    }

    PanelX2Cash->SetActive(true);
    PanelX2IdleCash->SetActive(true);
    if (const double factor = boosts.TotalBoostFactor(); shownFactor_ != factor) {
        shownFactor_ = factor;
        factorText_ = "x" + NumberFormatter::MinifyIncomeFactor(factor);
    }
    IdleMultipleText->SetText(factorText_);
    CashMultipleText->SetText(factorText_);
    std::string duration = TimeLeft(boosts.MinRemainTime());
    if (duration == "0s") duration = DATA_RESOURCES::TEXT_SPRITE::INFINITY_SIGN;
    IdleDurationText->SetText(duration);
    CashDurationText->SetText(duration);
    button.SetText(boosts.CurrentAdRemainTime > 0 ? TimeLeft(boosts.CurrentAdRemainTime) : DATA_TEXT::BUTTON_BOOST);
}

}  // namespace vosk
