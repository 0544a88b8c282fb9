/*
 * Keeps the expedition screen in step with ExpeditionController. State changes and each showing of
 * the screen lead to OnExpeditionStateChange, which picks the card or the way to the offers, and
 * sets the background and the skeleton's animation. Boosts take a separate path that only plays
 * the card's rising text.
 */
#include "meta/expedition/expedition.h"

#include "engine/render/skeleton_animation.h"
#include "meta/expedition/background_expedition.h"
#include "meta/expedition/dialog_exp_info.h"
#include "meta/expedition/expedition_component.h"
#include "meta/expedition/expedition_detail.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

vosk::ExpeditionState Expedition::ExpeditionState() const {
    return Game().ExpeditionController->ExpeditionState;
}

void Expedition::Awake() {
    BaseDialog::Awake();
    ButtonSelectExpedition->OnClickCallback = [] { Dialogs().ExpeditionDetail().OnShow(); };
    ButtonInfo->OnClickCallback = [] { Dialogs().DialogExpInfo().OnShow(); };
}

void Expedition::Start() {
    ExpeditionController& controller = *Game().ExpeditionController;
    controller.OnExpeditionStateChange.Add(*this, [this] { OnExpeditionStateChange(); });
    controller.OnBoostExpeditionTime.Add(*this, [this](Ticks ticks) { OnBoostExpeditionTime(ticks); });
}

// Refreshes on each showing, so the screen does not depend on having heard earlier changes.
void Expedition::OnShow() {
    BaseDialog::OnShow();
    OnExpeditionStateChange();
}

void Expedition::OnExpeditionStateChange() {
    // The method of the same name hides the enum, so the type needs its namespace here. In front
    // of `::` only types and namespaces are looked up, so the plain name works below.
    const vosk::ExpeditionState state = ExpeditionState();
    const bool running = state != ExpeditionState::Idle;
    CurrentExpedition->GetNode().SetActive(running);
    ButtonSelectExpedition->GetNode().Parent()->SetActive(!running);
    if (running && Game().ExpeditionController->CurrentExpedition()) {
        CurrentExpedition->SetData(Game().ExpeditionController->CurrentExpedition());
    }

    // A completed expedition still shows its card, but the road stands still and the party idles.
    const bool moving = state == ExpeditionState::InProgress;
    if (moving) {
        BackgroundExpedition->StartMoving();
    } else {
        BackgroundExpedition->StopMoving();
    }
    const std::string animation = moving ? "animation" : "idle";
    // Repeated calls in the same state leave the running animation alone.
    if (animation != currentSkeletonAnimation) {
        SkeletonGraphic->SetAnimation(animation, true);
        currentSkeletonAnimation = animation;
    }
}

// The card needs no new data: it holds the same record whose start time the boost moved, and reads
// it in its next Update.
void Expedition::OnBoostExpeditionTime(Ticks ticks) {
    CurrentExpedition->BoostAnimation(ticks);
}

}  // namespace vosk
