/*
 * Sorts the learnt skills by kind and adds up their percentages, giving one total per kind. The
 * per-effect and per-area maps start filled with zeros, so an entry exists even where no skill
 * contributes. Nothing is turned into a multiplier here; that is left to the readers of the
 * totals.
 */
#include "model/skill_bonuses.h"

namespace vosk {

std::map<ManagerEffect, double> SkillBonuses::NoEffects() {
    std::map<ManagerEffect, double> effects;
    // Walks the enum by number, so the two bounds must remain the first and last effects; one
    // added outside them would have no entry.
    for (int effect = Index(ManagerEffect::GroundWalkingSpeedBoost);
         effect <= Index(ManagerEffect::ElevatorUpgradeCostReduction); ++effect) {
        effects.emplace(ManagerEffect{effect}, 0);
    }
    return effects;
}

std::map<ManagerArea, double> SkillBonuses::NoAreas() {
    std::map<ManagerArea, double> areas;
    for (ManagerArea area : AllAreas) areas.emplace(area, 0);
    return areas;
}

SkillBonuses SumSkillBonuses(const OrderedMap<int, int>& learnt, const OrderedMap<int, SkillEntity::Param>& skills) {
    SkillBonuses sum;
    for (const auto& [id, level] : learnt) {
        const SkillEntity::Param& skill = skills.At(id);
        // Levels count from 1 and entries from 0, so level 3 reads entry 2. Level 0 has no entry
        // and makes `at` throw.
        const double value = skill.ParamX.at(level - 1);
        switch (skill.EffectId) {
            case SkillType::RegionUnlockCost: sum.RockUnlockCostReduction += value; break;
            case SkillType::RegionUnlockDuration: sum.RockUnlockDurationReduction += value; break;
            case SkillType::PrestigeUpgradeCost: sum.PrestigeCostReduction += value; break;
            case SkillType::AdIdleCashFactor: sum.Adx2IdleCashFactor += value; break;
            case SkillType::AdBoostFactor: sum.AdBoostx2Factor += value; break;
            case SkillType::AdSingleBoostDuration: sum.AdSingleBoostx2Duration += value; break;
            case SkillType::AdMaxBoostDuration: sum.AdMaxBoostx2Duration += value; break;
            // `ParamY` depends on the kind of skill: here it names an effect, in the duration and
            // cooldown cases an area.
            case SkillType::ManagerEffect: sum.ManagerEffectBoost[ManagerEffect{skill.ParamY}] += value; break;
            case SkillType::ManagerEffectDuration:
                sum.ManagerEffectDurationBoost[ManagerArea{skill.ParamY}] += value;
                break;
            case SkillType::ManagerCooldown: sum.ManagerCooldownBoost[ManagerArea{skill.ParamY}] += value; break;
            case SkillType::ManagerCost: sum.ManagerCostBoost += value; break;
            default: break;
        }
    }
    return sum;
}

}  // namespace vosk
