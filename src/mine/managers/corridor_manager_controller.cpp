/*
 * Ties the manager's seat to one shaft, whose tier selects both the save slot and the dialog.
 */
#include "mine/managers/corridor_manager_controller.h"

#include "data/save/mine_savegame.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/station_dialogs.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_type.h"

namespace vosk {

TutorialType CorridorManagerController::SkillStep() const {
    return TutorialType::ActiveEffectManagerCorridor;
}

Station& CorridorManagerController::GetStation() const {
    return CorridorLevelController;
}

void CorridorManagerController::SaveSeat() {
    // The shaft's slot records only the manager's `BuyOrder`, not the shared save object.
    CorridorLevelController.MineSave().SetCorridorSavegame(CorridorLevelController.Tier(), ManagerSavegame->BuyOrder);
}

BaseDialog& CorridorManagerController::ManagerDialog() const {
    // Before `::` only types and namespaces are looked up, so `ManagerArea` is the enum here, not
    // the method.
    return Use<StationDialogs>().Managers(ManagerArea::Corridor, CorridorLevelController.Tier());
}

}  // namespace vosk
