#include "model/manager_skill_effects.h"

#include <algorithm>

namespace vosk {
namespace {

struct SkillFactor {
    ManagerEffect effect;
    double* value;
    bool reduces = false;
};

using enum ManagerEffect;
constexpr SkillFactor SkillFactors[] = {
    {CorridorWorkerGainMultiplier, &CorridorManagerSkillEffects::GainPerSecondSkillFactor},
    {CorridorWorkerWalkingSpeedMultiplier, &CorridorManagerSkillEffects::WalkingSpeedSkillFactor},
    {CorridorUpgradeCostReduction, &CorridorManagerSkillEffects::UpgradeCostSkillFactor, true},
    {ElevatorTiersPerSecondsMultiplier, &ElevatorManagerSkillEffects::TiersPerSecondsSkillFactor},
    {ElevatorCapacityMultiplier, &ElevatorManagerSkillEffects::CapacitySkillFactor},
    {ElevatorLoadingSpeedPerSecondMultiplier, &ElevatorManagerSkillEffects::LoadingPerSecondSkillFactor},
    {ElevatorUpgradeCostReduction, &ElevatorManagerSkillEffects::UpgradeCostSkillFactor, true},
    {GroundWalkingSpeedBoost, &GroundManagerSkillEffects::WalkingSpeedSkillFactor},
    {GroundLoadingSpeedPerSecondMultiplier, &GroundManagerSkillEffects::LoadingPerSecondSkillFactor},
    {GroundWorkerCapacityMultiplier, &GroundManagerSkillEffects::CapacitySkillFactor},
    {GroundUpgradeCostReduction, &GroundManagerSkillEffects::UpgradeCostSkillFactor, true},
};

const SkillFactor* Find(ManagerEffect effect) {
    const auto found = std::ranges::find(SkillFactors, effect, &SkillFactor::effect);
    return found == std::end(SkillFactors) ? nullptr : found;
}

}  // namespace

double ManagerSkillFactor(ManagerEffect effect) {
    const SkillFactor* factor = Find(effect);
    return factor ? *factor->value : 1;
}

void SetManagerSkillStrength(ManagerEffect effect, double percent) {
    if (const SkillFactor* factor = Find(effect))
        *factor->value = factor->reduces ? 1 - percent / 100 : 1 + percent / 100;
}

void ResetManagerSkillEffects() {
    for (const SkillFactor& factor : SkillFactors) *factor.value = 1;
}

}  // namespace vosk
