#include "mine/managers/corridor_manager_controller.h"

#include "data/save/mine_savegame.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/tutorial/tutorial_type.h"
#include "shell/game.h"

namespace vosk {

TutorialType CorridorManagerController::SkillStep() const {
    return TutorialType::ActiveEffectManagerCorridor;
}

Station& CorridorManagerController::GetStation() const {
    return CorridorLevelController;
}

void CorridorManagerController::SaveSeat() {
    CorridorLevelController.MineSave().SetCorridorSavegame(CorridorLevelController.Tier(), ManagerSavegame->BuyOrder);
}

DialogManager& CorridorManagerController::ManagerDialog() const {
    DialogManager& dialog = Dialogs().DialogManagerCorridor();
    dialog.CurrentCorridorTier = CorridorLevelController.Tier();
    return dialog;
}

}  // namespace vosk
