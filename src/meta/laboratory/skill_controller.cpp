#include "meta/laboratory/skill_controller.h"

#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/mine_controller.h"
#include "model/manager_skill_effects.h"
#include "shell/game.h"

namespace vosk {

void SkillController::Awake() {
    BaseController::Awake();
    OnSkillChanged();
}

void SkillController::OnSkillChanged() {
    // The income skills are read from the save by the models themselves.
    Game().UpdateStatIncreaseModel();
    ResetParam();
    CalculateParam();
    SetManagerParams();
    // The barrier in view shows its price and its time with the new reductions; a hidden one reads them when shown.
    if (Game().MineController.Runs() && Game().MineController->MileStoneLockController &&
        Game().MineController->MileStoneLockController->GetNode().IsActive()) {
        Game().MineController->MileStoneLockController->UpdateData();
    }
}

std::map<ManagerEffect, double> SkillController::NoEffects() {
    std::map<ManagerEffect, double> effects;
    for (int effect = Index(ManagerEffect::GroundWalkingSpeedBoost);
         effect <= Index(ManagerEffect::ElevatorUpgradeCostReduction); ++effect) {
        effects.emplace(ManagerEffect{effect}, 0);
    }
    return effects;
}

std::map<ManagerArea, double> SkillController::NoAreas() {
    std::map<ManagerArea, double> areas;
    for (ManagerArea area : AllAreas) areas.emplace(area, 0);
    return areas;
}

void SkillController::ResetParam() {
    RockUnlockCostReduction = RockUnlockDurationReduction = PrestigeCostReduction = 0;
    Adx2IdleCashFactor = AdBoostx2Factor = AdSingleBoostx2Duration = AdMaxBoostx2Duration = 0;
    ManagerCostBoost = 0;
    ManagerEffectBoost = NoEffects();
    ManagerEffectDurationBoost = NoAreas();
    ManagerCooldownBoost = NoAreas();
}

void SkillController::CalculateParam() {
    for (const auto& [id, level] : Save().SkillSaveGame) {
        const SkillEntity::Param& skill = Data().SkillDictionary.At(id);
        // Only the present level counts, never the levels below it.
        const double value = skill.ParamX.at(level - 1);
        switch (skill.EffectId) {
            case SkillType::RegionUnlockCost: RockUnlockCostReduction += value; break;
            case SkillType::RegionUnlockDuration: RockUnlockDurationReduction += value; break;
            case SkillType::PrestigeUpgradeCost: PrestigeCostReduction += value; break;
            case SkillType::AdIdleCashFactor: Adx2IdleCashFactor += value; break;
            case SkillType::AdBoostFactor: AdBoostx2Factor += value; break;
            case SkillType::AdSingleBoostDuration: AdSingleBoostx2Duration += value; break;
            case SkillType::AdMaxBoostDuration: AdMaxBoostx2Duration += value; break;
            case SkillType::ManagerEffect: ManagerEffectBoost[ManagerEffect{skill.ParamY}] += value; break;
            case SkillType::ManagerEffectDuration:
                ManagerEffectDurationBoost[ManagerArea{skill.ParamY}] += value;
                break;
            case SkillType::ManagerCooldown: ManagerCooldownBoost[ManagerArea{skill.ParamY}] += value; break;
            case SkillType::ManagerCost: ManagerCostBoost += value; break;
            default: break;
        }
    }
}

void SkillController::SetManagerParams() const {
    for (const auto& [effect, percent] : ManagerEffectBoost) SetManagerSkillStrength(effect, percent);
}

}  // namespace vosk
