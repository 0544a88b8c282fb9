/*
 * Shows the running income boosts in the top bar, and opens their overview when the bar is tapped.
 * Each frame the total factor and the times left are read from the game's boost controller, and
 * text is formatted again only when a shown value has changed. The panels count down the boost
 * that ends first, while the boost button follows the ad boost alone.
 */
#include "mine/boosts/mine_boost_controller.h"

#include <utility>

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/boosts/boost_controller.h"
#include "mine/mine_controller.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

// The division drops the fraction: 59.9 seconds left shows as 59.
std::int64_t WholeSeconds(Ticks ticks) {
    return std::int64_t{ticks / TicksPerSecond};
}

/// In the short form.
std::string TimeLeft(std::int64_t seconds) {
    return NumberFormatter::FormatTimeString(seconds);
}

/// What the boost button shows in place of a time while no advert's boost runs.
constexpr std::int64_t NoAdvertTime = -1;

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
    // Game() is used below, so frames without a GameController are skipped.
    if (!GameController::Instance()) return;
    const BoostController& boosts = *Game().BoostController;
    if (!boosts.HaveBoost()) {
        PanelX2Cash->SetActive(false);
        PanelX2IdleCash->SetActive(false);
        ShowButtonTime(NoAdvertTime);
        return;
    }

    PanelX2Cash->SetActive(true);
    PanelX2IdleCash->SetActive(true);
    // Empty at first, so the first pass always formats. An item of 3 with the permanent 2 and no
    // ad boost gives 1 * 3 * 2 = 6.
    if (const double factor = boosts.TotalBoostFactor(); shownFactor_ != factor) {
        shownFactor_ = factor;
        factorText_ = "x" + NumberFormatter::MinifyIncomeFactor(factor);
    }
    IdleMultipleText->SetText(factorText_);
    CashMultipleText->SetText(factorText_);
    if (const std::int64_t left = WholeSeconds(boosts.MinRemainTime()); shownLeft_ != left) {
        shownLeft_ = left;
        durationText_ = TimeLeft(left);
        // With only the permanent double income running, the time left is 0, which stands for no
        // end.
        if (durationText_ == "0s") durationText_ = DATA_RESOURCES::TEXT_SPRITE::INFINITY_SIGN;
    }
    IdleDurationText->SetText(durationText_);
    CashDurationText->SetText(durationText_);
    // An ad boost in its last partial second passes 0, not -1, so the button keeps showing a time
    // until it ends.
    ShowButtonTime(boosts.CurrentAdRemainTime > 0 ? WholeSeconds(boosts.CurrentAdRemainTime) : NoAdvertTime);
}

void MineBoostController::ShowButtonTime(std::int64_t seconds) {
    // Nothing else writes on the boost button, so what it was last given is what it shows.
    if (std::exchange(buttonSeconds_, seconds) == seconds) return;
    MineController().ButtonBoost->SetText(seconds == NoAdvertTime ? DATA_TEXT::BUTTON_BOOST : TimeLeft(seconds));
}

}  // namespace vosk
