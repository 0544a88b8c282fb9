/*
 * Starts and stops the shine on sprites and buttons. No list of running effects is kept: the
 * effect found among the target's children is the only record that one exists.
 */
#include "mine_dialogs/tutorial/tutorial_controller.h"

#include "data/constants/data_resources.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "shell/effects/shine.h"

namespace vosk {

void TutorialController::CreateTutorial(TutorialType, Node&, bool, float, bool, float, Vec2, bool) {}
void TutorialController::RemoveTutorial(TutorialType, bool) {}
void TutorialController::RemoveAllTutorial() {}

void TutorialController::StartFlashEff(SpriteRenderer& sprite) {
    // Only an active effect counts as running, so an inactive one left under the sprite does not
    // block a new start.
    if (sprite.GetNode().GetInChildren<FlashSpriteEffect>(Search::Active)) return;
    InstantiateTemplate<FlashSpriteEffect>(DATA_RESOURCES::PREFAB::FLASH_SPRITE_EFFECT).InitEffect(sprite);
}

void TutorialController::StopFlashEff(SpriteRenderer& sprite) {
    if (auto* shine = sprite.GetNode().GetInChildren<FlashSpriteEffect>()) shine->stopEffect();
}

FlashEfect& TutorialController::StartFlashEff(Component& button) {
    if (auto* shine = button.GetNode().GetInChildren<FlashEfect>()) return *shine;
    auto& shine = InstantiateTemplate<FlashEfect>(DATA_RESOURCES::PREFAB::FLASH_EFFECT);
    // The button needs an Image among its children, since the search result is used directly.
    shine.InitEffect(*button.GetNode().GetInChildren<Image>());
    return shine;
}

void TutorialController::StopFlashEff(Component& button) {
    if (auto* shine = button.GetNode().GetInChildren<FlashEfect>()) shine->stopEffect();
}

}  // namespace vosk
