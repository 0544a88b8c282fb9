/*
 * Plays two effects whose pieces the view has already built and hidden. The shaft's bursts all
 * start at once, while the barrier's are turned on one by one by a routine.
 */
#include "mine/scenery/mine_effect_controller.h"

#include "data/constants/animation.h"
#include "engine/render/skeleton_animation.h"
#include "mine/character_controller_sekeleton.h"

namespace vosk {
namespace {

constexpr double PieceSeconds = 0.2;

}  // namespace

void MineEffectController::StartNewShaftEffect() {
    NewShaftEffect->SetActive(true);
    for (CharacterControllerSekeleton* piece : NewShaftEffectAnimation) {
        piece->skeletonAnimation().SetAnimation(ANIMATION::ANIMATION_EXPLODE, false);
    }
}

void MineEffectController::HideNewShaftEffect() {
    NewShaftEffect->SetActive(false);
}

void MineEffectController::StartMilestoneEffect() {
    for (CharacterControllerSekeleton* piece : NewMilestoneAnimation) piece->GetNode().SetActive(false);
    NewMilestoneEffect->SetActive(true);
    // An older run must end before the new one starts, or it would go on turning on pieces that
    // were just hidden.
    StopAllRoutines();
    StartRoutine(MilestoneRoutine());
}

void MineEffectController::HideMilestoneEffect() {
    NewMilestoneEffect->SetActive(false);
}

Routine MineEffectController::MilestoneRoutine() {
    for (CharacterControllerSekeleton* piece : NewMilestoneAnimation) {
        piece->GetNode().SetActive(true);
        piece->skeletonAnimation().SetAnimation(ANIMATION::COMMON_ANIMATION, false);
        // With three pieces the last blast starts about 0.4 seconds after the first.
        co_await Seconds{PieceSeconds};
    }
}

}  // namespace vosk
