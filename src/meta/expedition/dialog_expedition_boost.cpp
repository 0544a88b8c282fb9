/*
 * Offers two boosts of different size for the expedition under way and shows a countdown while
 * neither may be used. Start labels the buttons and binds both to Boost, which hands the ticks to
 * ExpeditionController. Update repeats the cooldown test, so the buttons come back by themselves
 * while the dialog is open.
 */
#include "meta/expedition/dialog_expedition_boost.h"

#include "data/constants/analytic_event.h"
#include "engine/text/text.h"
#include "meta/expedition/expedition_controller.h"
#include "services/ads/ad_button_controller.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

std::string Minus(Ticks ticks) {
    return "-" + NumberFormatter::FormatTimeString(ticks / TicksPerSecond, false);
}

}  // namespace

void DialogExpeditionBoost::Start() {
    SetTitle(DATA_TEXT::DIALOG_BOOST_EXPEDITION_TITLE);
    ButtonCollect->SetText(Minus(MISC_PARAMS::EXPEDITION_BOOST_NORMAL));
    ButtonCollect2->GetNode().Get<AdButtonController>()->SetOriginalText(Minus(MISC_PARAMS::EXPEDITION_BOOST_WITH_AD));
    ButtonCollect->OnClickCallback = [this] { Boost(MISC_PARAMS::EXPEDITION_BOOST_NORMAL, "normal"); };
    ButtonCollect2->OnClickCallback = [this] {
        Analytics().LogEvent(ANALYTIC_EVENT::WATCH_AD, "type", "boost_expedition");
        Boost(MISC_PARAMS::EXPEDITION_BOOST_WITH_AD, "withAd");
    };
    CheckBoostAvailable();
}

void DialogExpeditionBoost::Update() {
    CheckBoostAvailable();
}

// Hiding the buttons is what enforces the cooldown here, since BoostExpeditionTime does not test
// it.
void DialogExpeditionBoost::CheckBoostAvailable() {
    const ExpeditionController& controller = *Game().ExpeditionController;
    const bool available = controller.ExpeditionBoostAvailable();
    ButtonCollect->GetNode().SetActive(available);
    ButtonCollect2->GetNode().SetActive(available);
    // The parent also holds the caption, so the two appear and vanish together.
    NextBoostTimeText->GetNode().Parent()->SetActive(!available);
    if (available) return;
    // Ticks become whole seconds, with the fraction dropped: 90.7 seconds left are shown as 90.
    const Ticks left = (controller.NextBoostTime() - Now()) / TicksPerSecond;
    NextBoostTimeText->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::CLOCK) + " " +
                               NumberFormatter::FormatTimeString(static_cast<std::int64_t>(left), true));
}

void DialogExpeditionBoost::Boost(Ticks ticks, const char* boostType) {
    OnHide();
    Game().ExpeditionController->BoostExpeditionTime(ticks);
    Analytics().LogEvent(ANALYTIC_EVENT::EXPEDITION_BOOST, "boostType", boostType);
}

}  // namespace vosk
