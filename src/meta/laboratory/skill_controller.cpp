#include "meta/laboratory/skill_controller.h"

#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/mine_controller.h"
#include "shell/game.h"

namespace vosk {

void SkillController::Awake() {
    BaseController::Awake();
    OnSkillChanged();
}

void SkillController::OnSkillChanged() {
    // The income skills are read from the save by the models themselves.
    Game().UpdateStatIncreaseModel();
    CalculateParam();
    // The barrier in view shows its price and its time with the new reductions; a hidden one reads them when shown.
    if (Game().MineController.Runs() && Game().MineController->MileStoneLockController &&
        Game().MineController->MileStoneLockController->GetNode().IsActive()) {
        Game().MineController->MileStoneLockController->UpdateData();
    }
}

void SkillController::CalculateParam() {
    static_cast<SkillBonuses&>(*this) = SumSkillBonuses(Save().SkillSaveGame, Data().SkillDictionary);
}

}  // namespace vosk
