/*
 * Hides a surface station until `Reveal`, and gives the hints for one that is still at level 1 in
 * the player's only mine. The saved level carries the progress: `Reveal` turns 0 into 1, and from
 * 2 on `LoadLevel` applies it.
 */
#include "mine/surface_station.h"

#include "mine/managers/base_manager_controller.h"
#include "mine/station_hints.h"
#include "model/stations/station_model.h"
#include "shell/game.h"
#include "shell/widgets/level_text_controller.h"

namespace vosk {

bool SurfaceStation::CheckToTutUgradeLevel() {
    if (!IsNewToPlayer() || Model().GetMaxAffordableNumbersOfLevelsToUpgrade(Data().Cash()) < 1) return false;
    const Hint hint{.step = TutorialType::ButtonLevelUp,
                    .distance = 1.25F,
                    .spotlight = true,
                    .spotlightScale = 1.25F,
                    .spotlightLift = 30};
    hint.PointOnlyAt(LevelTextController->GetNode());
    return true;
}

void SurfaceStation::Awake() {
    Station::Awake();
    GetNode().SetActive(false);
    // The sign and the seat are switched off by themselves, so `Reveal`, which activates only the
    // station's node, does not bring them back.
    LevelTextController->GetNode().SetActive(false);
    Seat().GetNode().SetActive(false);
}

void SurfaceStation::Reveal() {
    if (GetNode().IsActiveSelf()) return;
    if (SavedLevel() == 0) SavedLevel() = 1;
    GetNode().SetActive(true);
}

void SurfaceStation::LoadLevel() {
    if (SavedLevel() < 2) {
        // Below 2 there is no upgrade to apply; `LevelUp` ends the shine.
        SetShining(*LevelTextController, true);
    } else {
        SetLevel(SavedLevel());
    }
}

bool SurfaceStation::IsNewToPlayer() const {
    return OwnsOneMine() && GetNode().IsActive() && Model().Level == 1;
}

bool SurfaceStation::CheckToTutHireManager(double price, const Hint& hint, Node& target) {
    // The hint waits until the cash covers the price.
    if (!IsNewToPlayer() || CheckHasManager() || Data().Cash() < price) return false;
    hint.PointOnlyAt(target);
    return true;
}

}  // namespace vosk
