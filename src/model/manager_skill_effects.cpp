/*
 * Turns a skill percentage into a multiplier, with a table deciding which effects skills can
 * change and in which direction. The overload without bonuses looks up those in force and passes
 * them on.
 */
#include "model/manager_skill_effects.h"

#include <algorithm>

namespace vosk {
namespace {

struct SkillFactor {
    ManagerEffect effect;
    bool reduces = false;
};

using enum ManagerEffect;
constexpr SkillFactor SkillFactors[] = {
    {CorridorWorkerGainMultiplier},
    {CorridorWorkerWalkingSpeedMultiplier},
    {CorridorUpgradeCostReduction, true},
    {ElevatorTiersPerSecondsMultiplier},
    {ElevatorCapacityMultiplier},
    {ElevatorLoadingSpeedPerSecondMultiplier},
    {ElevatorUpgradeCostReduction, true},
    {GroundWalkingSpeedBoost},
    {GroundLoadingSpeedPerSecondMultiplier},
    {GroundWorkerCapacityMultiplier},
    {GroundUpgradeCostReduction, true},
};

}  // namespace

double ManagerSkillFactor(const SkillBonuses& skills, ManagerEffect effect) {
    const auto found = std::ranges::find(SkillFactors, effect, &SkillFactor::effect);
    // An effect outside the table stays at 1 even if the map holds a boost for it.
    if (found == std::end(SkillFactors)) return 1;
    const auto strength = skills.ManagerEffectBoost.find(effect);
    const double percent = strength == skills.ManagerEffectBoost.end() ? 0 : strength->second;
    // At 15 percent a strengthened effect gives 1.15 and an upgrade cost 0.85.
    return found->reduces ? 1 - percent / 100 : 1 + percent / 100;
}

double ManagerSkillFactor(ManagerEffect effect) {
    const SkillBonuses* skills = engine::Provide<SkillBonuses>::Current();
    return skills ? ManagerSkillFactor(*skills, effect) : 1;
}

}  // namespace vosk
