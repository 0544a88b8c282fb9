#include "mine/managers/elevator_manager_controller.h"

#include "data/save/mine_savegame.h"
#include "mine/elevator/elevator_controller.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/tutorial/tutorial_type.h"
#include "shell/game.h"

namespace vosk {

TutorialType ElevatorManagerController::SkillStep() const {
    return TutorialType::ActiveEffectManagerElevator;
}

Station& ElevatorManagerController::GetStation() const {
    return ElevatorController;
}

void ElevatorManagerController::SaveSeat() {
    ElevatorController.MineSave().SetElevatorManagerSavegame(ManagerSavegame);
}

DialogManager& ElevatorManagerController::ManagerDialog() const {
    return Dialogs().DialogManagerElevator();
}

}  // namespace vosk
