/*
 * Keeps a map from tutorial step to arrow and makes one arrow, a hand and a spotlight point the
 * player to a target. CreateTutorial lights the target first, then places the hand, then adds the
 * arrow, and ShowOneArrow picks the visible arrow from what PointedAt gives. The spotlight's step,
 * target and offset stay in lit_, which LateUpdate follows while the light shows. RemoveTutorial
 * undoes a step and lets ShowOneArrow choose again. The shine methods stand apart: they keep no
 * state and look for the effect among the target's children.
 */
#include "shell/tutorial/tutorial_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "shell/effects/shine.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_arrow_controller.h"
#include "shell/tutorial/tutorial_world.h"
#include "shell/ui/layers.h"
#include "shell/widgets/hand_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace PREFAB = DATA_RESOURCES::PREFAB;

bool IsInDialog(const Node& target) {
    return target.GetInParents<DialogController>() != nullptr;
}

Vec2 ScreenPointOf(const Node& worldTarget) {
    return Use<TutorialWorld>().WorldToScreen(worldTarget.Position());
}

/// One that was stopped in this frame is still there, but no longer counts.
template <class Effect>
Effect* FindShine(const Node& target) {
    for (const auto& child : target.Children()) {
        if (auto* shine = child->Get<Effect>(); shine && !child->IsDoomed()) return shine;
    }
    return nullptr;
}

}  // namespace

void TutorialController::CreateTutorial(TutorialType tutorialType, Node& target, bool isUI, float distance,
                                        bool useSpotlight, float spotlightScale, Vec2 spotlightDistance,
                                        bool isShowHand) {
    Log("tutorialType: {}", NameOf(tutorialType));
    if (SpotlightController->isShowing || IsShown(tutorialType)) return;
    // Positions are read below for the spotlight, hand and arrow, so pending layout changes have
    // to be applied first.
    if (isUI) RebuildAllLayouts();

    if (useSpotlight && Save().CurrentMineUnlocked == 0 && (isUI || Dialogs().GetNumberActiveDialog() == 0)) {
        ShowSpotlight(tutorialType, target, isUI, spotlightScale, spotlightDistance);
    }
    if (isShowHand) {
        handController->GetNode().SetPosition(isUI ? target.Position() : ScreenPointOf(target));
        handController->ShowHand();
    }
    // The arrow comes after the spotlight because ShowOneArrow asks PointedAt, which gives
    // lit_.target while the spotlight shows.
    CreateTutorialArrow(tutorialType, target, isUI, distance);
}

void TutorialController::CreateTutorialArrow(TutorialType tutorialType, Node& target, bool isUI, float distance) {
    Log("CreateTutorialArrow: {}", NameOf(tutorialType));
    auto& arrow = isUI ? InstantiateTemplate<TutorialArrowController>(PREFAB::TUTORIAL_ARROW_UI, TutorialUI)
                       : InstantiateTemplate<TutorialArrowController>(PREFAB::TUTORIAL_ARROW, &GetNode());
    // TutorialUI lies on the HudArrows canvas, so an arrow at a dialog's control gets a Canvas of
    // its own to reach the DialogArrows layer.
    if (isUI && IsInDialog(target)) arrow.GetNode().Add<Canvas>(layers::DialogArrows);
    arrow.PointAt(target, distance);
    TutorialArrowControllers[tutorialType] = &arrow;
    newest_ = tutorialType;
    ShowOneArrow();
}

void TutorialController::ShowOneArrow() {
    // Steps may wait side by side; the player sees one arrow, at what a tap is asked for first.
    const Node* pointed = PointedAt();
    bool shown = false;
    for (const auto& [step, arrow] : TutorialArrowControllers) {
        // Two steps may point at the same node; the flag lets just the first of them in enum order
        // be seen.
        const bool show = !shown && arrow->Target() == pointed;
        arrow->GetNode().SetActive(show);
        shown = shown || show;
    }
}

Node* TutorialController::PointedAt() const {
    if (SpotlightController->isShowing) return lit_.target;
    const auto newest = TutorialArrowControllers.find(newest_);
    if (newest != TutorialArrowControllers.end()) return newest->second->Target();
    // Once the newest step is removed, the highest remaining one in enum order is taken: with
    // NewShaft and HireManager left, HireManager.
    return TutorialArrowControllers.empty() ? nullptr : TutorialArrowControllers.rbegin()->second->Target();
}

void TutorialController::ShowSpotlight(TutorialType tutorialType, Node& target, bool isUI, float scale, Vec2 offset) {
    // Scrolling changes where a world target lies on the screen, so it is asked for before
    // ScreenPointOf is called.
    if (TutorialWorld* world = Provide<TutorialWorld>::Current()) world->ScrollToTop();
    lit_ = {tutorialType, target, isUI, offset};

    // On anything but a dialog's control it lies below the dialogs, so that one which opens meanwhile can be closed.
    Node& overlay = SpotlightController->GetNode();
    overlay.Get<Canvas>()->SetOrder(IsInDialog(target) ? layers::DialogSpotlight : layers::WorldSpotlight);
    overlay.SetScale(scale * CONST::GRAPHIC_SCREEN_RATIO);
    SpotlightController->Show((isUI ? target.Position() : ScreenPointOf(target)) + offset);
}

void TutorialController::LateUpdate() {
    if (!SpotlightController->isShowing) return;
    // A spotlight on nothing would block the game for good.
    if (!lit_.target || (lit_.isUI && !lit_.target->IsActive())) return RemoveTutorial(lit_.step);
    // A dialog's controls move while it opens.
    if (lit_.isUI) SpotlightController->GetNode().SetPosition(lit_.target->Position() + lit_.offset);
}

void TutorialController::RemoveTutorial(TutorialType tutorialType, bool isRemoveSpotLight) {
    const auto shown = TutorialArrowControllers.extract(tutorialType);
    if (shown) {
        shown.mapped()->GetNode().Destroy();
        handController->HideHand();
    }
    // The light can outlive its arrow when isRemoveSpotLight was false, hence the check on
    // lit_.step. Hiding has to precede ShowOneArrow, or PointedAt would still give the lit target.
    if (isRemoveSpotLight && (shown || lit_.step == tutorialType)) SpotlightController->Hide();
    if (shown) ShowOneArrow();
}

void TutorialController::RemoveAllTutorial() {
    if (SpotlightController->isShowing) return;
    while (!TutorialArrowControllers.empty()) RemoveTutorial(TutorialArrowControllers.begin()->first);
    SpotlightController->Hide();
    handController->HideHand();
}

void TutorialController::StartFlashEff(SpriteRenderer& sprite) {
    if (FindShine<FlashSpriteEffect>(sprite.GetNode())) return;
    InstantiateTemplate<FlashSpriteEffect>(PREFAB::FLASH_SPRITE_EFFECT, &sprite.GetNode()).InitEffect(sprite);
}

void TutorialController::StopFlashEff(SpriteRenderer& sprite) {
    if (auto* shine = FindShine<FlashSpriteEffect>(sprite.GetNode())) shine->stopEffect();
}

FlashEfect& TutorialController::StartFlashEff(UIButtonController& button) {
    // A second start gives back the running effect, so callers may ask for it repeatedly.
    if (auto* shine = FindShine<FlashEfect>(button.GetNode())) return *shine;
    auto& shine = InstantiateTemplate<FlashEfect>(PREFAB::FLASH_EFFECT, &button.GetNode());
    shine.InitEffect(*Ref<Image>(button.GetImage()));
    return shine;
}

void TutorialController::StopFlashEff(UIButtonController& button) {
    if (auto* shine = FindShine<FlashEfect>(button.GetNode())) shine->stopEffect();
}

}  // namespace vosk
