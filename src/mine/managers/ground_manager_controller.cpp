/*
 * Ties the manager's seat to the warehouse, so the base class can reach its station, save and
 * dialog.
 */
#include "mine/managers/ground_manager_controller.h"

#include "data/save/mine_savegame.h"
#include "mine/station_dialogs.h"
#include "mine/warehouse/ground_controller.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_type.h"

namespace vosk {

TutorialType GroundManagerController::SkillStep() const {
    return TutorialType::ActiveEffectManagerGround;
}

Station& GroundManagerController::GetStation() const {
    // The conversion to `Station&` needs the full class, hence the include of its header.
    return GroundController;
}

void GroundManagerController::SaveSeat() {
    GroundController.MineSave().SetGroundManagerSavegame(ManagerSavegame);
}

BaseDialog& GroundManagerController::ManagerDialog() const {
    // The warehouse has no tiers, so 1 is passed throughout.
    return Use<StationDialogs>().Managers(ManagerArea::Ground, 1);
}

}  // namespace vosk
