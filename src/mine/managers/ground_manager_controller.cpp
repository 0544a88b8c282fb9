#include "mine/managers/ground_manager_controller.h"

#include "data/save/mine_savegame.h"
#include "mine/warehouse/ground_controller.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/tutorial/tutorial_type.h"
#include "shell/game.h"

namespace vosk {

TutorialType GroundManagerController::SkillStep() const {
    return TutorialType::ActiveEffectManagerGround;
}

Station& GroundManagerController::GetStation() const {
    return GroundController;
}

void GroundManagerController::SaveSeat() {
    GroundController.MineSave().SetGroundManagerSavegame(ManagerSavegame);
}

DialogManager& GroundManagerController::ManagerDialog() const {
    return Dialogs().DialogManagerGround();
}

}  // namespace vosk
