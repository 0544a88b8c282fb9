#pragma once

#include <map>

#include "data/enums.h"
#include "data/ordered_map.h"
#include "data/tables/skill_entity.h"
#include "engine/core/service.h"

namespace vosk {

/// What the laboratory's skills do, for those that price, time or multiply something by them. Each value is a
/// percentage (15 is fifteen per cent), 0 while no skill of its kind is unlocked. The two income skills are left to
/// the income factors.
struct SkillBonuses {
    double RockUnlockCostReduction = 0;
    double RockUnlockDurationReduction = 0;
    double PrestigeCostReduction = 0;
    double Adx2IdleCashFactor = 0;
    double AdBoostx2Factor = 0;
    double AdSingleBoostx2Duration = 0;
    double AdMaxBoostx2Duration = 0;
    /// Every effect and every area is present, so a reader indexes without a test.
    std::map<ManagerEffect, double> ManagerEffectBoost = NoEffects();
    std::map<ManagerArea, double> ManagerEffectDurationBoost = NoAreas();
    std::map<ManagerArea, double> ManagerCooldownBoost = NoAreas();
    double ManagerCostBoost = 0;

    /// What a video multiplies the idle cash by: 2 without skills.
    double AdCurrentx2IdleCashFactor() const { return (1 + Adx2IdleCashFactor / 100) * 2; }
    /// What the x2 ad boost multiplies income by: 2 without skills.
    double AdCurrentx2BoostFactor() const { return (1 + AdBoostx2Factor / 100) * 2; }

    static std::map<ManagerEffect, double> NoEffects();
    static std::map<ManagerArea, double> NoAreas();
};

/// The sum of the skills learnt (skill id to level) by the skill table. Only a skill's present level counts, never the
/// levels below it.
SkillBonuses SumSkillBonuses(const OrderedMap<int, int>& learnt, const OrderedMap<int, SkillEntity::Param>& skills);

/// The bonuses in force, which the game's skill component provides.
inline const SkillBonuses& Skills() {
    return engine::Use<SkillBonuses>();
}

}  // namespace vosk
