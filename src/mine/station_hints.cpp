/*
 * Passes a `Hint` on to the tutorial controller, and starts or stops the flash on a button.
 */
#include "mine/station_hints.h"

#include "engine/world/sprite_renderer.h"
#include "shell/game.h"

namespace vosk {

void Hint::PointAt(Node& target) const {
    Tutorial().CreateTutorial(step, target, false, distance, spotlight, spotlightScale, {0, spotlightLift}, hand);
}

void Hint::MoveTo(const Component& target) const {
    // Without this, `PointAt` would do nothing while the step is showing, and the arrow would stay
    // at its old target.
    Tutorial().RemoveTutorial(step, false);
    PointAt(target);
}

void Hint::PointOnlyAt(Node& target) const {
    Tutorial().RemoveAllTutorial();
    PointAt(target);
}

bool OwnsOneMine() {
    // Mines count from 0, so 0 means the first alone.
    return Save().CurrentMineUnlocked == 0;
}

void SetShining(const Component& button, bool shining) {
    SpriteRenderer* sprite = button.GetNode().GetInChildren<SpriteRenderer>();
    if (!sprite) return;
    if (shining) {
        TutorialController::StartFlashEff(*sprite);
    } else {
        TutorialController::StopFlashEff(*sprite);
    }
}

}  // namespace vosk
