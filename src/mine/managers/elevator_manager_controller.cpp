/*
 * Ties the manager's seat to the elevator, so the base class can reach its station, save and
 * dialog.
 */
#include "mine/managers/elevator_manager_controller.h"

#include "data/save/mine_savegame.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/station_dialogs.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_type.h"

namespace vosk {

TutorialType ElevatorManagerController::SkillStep() const {
    return TutorialType::ActiveEffectManagerElevator;
}

Station& ElevatorManagerController::GetStation() const {
    return ElevatorController;
}

void ElevatorManagerController::SaveSeat() {
    // Hands over the shared save object itself, so `ManagerSavegame` must be set first.
    ElevatorController.MineSave().SetElevatorManagerSavegame(ManagerSavegame);
}

BaseDialog& ElevatorManagerController::ManagerDialog() const {
    // There is a single elevator seat, so the tier is fixed at 1.
    return Use<StationDialogs>().Managers(ManagerArea::Elevator, 1);
}

}  // namespace vosk
