#pragma once

#include "data/enums.h"

// How much the laboratory strengthens each manager effect, in every mine: 1 + v / 100 for a skill of v percent, and
// 1 - v / 100 on an upgrade cost. A factor counts only while its effect runs.

namespace vosk {

namespace CorridorManagerSkillEffects {
inline double GainPerSecondSkillFactor = 1;
inline double WalkingSpeedSkillFactor = 1;
inline double UpgradeCostSkillFactor = 1;
// No manager strengthens the miners' load, so these two stay 1.
inline double CorridorWorkerCapacitySkillFactor = 1;
inline double CapacitySkillFactor = 1;
}  // namespace CorridorManagerSkillEffects

namespace ElevatorManagerSkillEffects {
inline double UpgradeCostSkillFactor = 1;
inline double LoadingPerSecondSkillFactor = 1;
inline double TiersPerSecondsSkillFactor = 1;
inline double CapacitySkillFactor = 1;
}  // namespace ElevatorManagerSkillEffects

namespace GroundManagerSkillEffects {
inline double UpgradeCostSkillFactor = 1;
inline double LoadingPerSecondSkillFactor = 1;
inline double WalkingSpeedSkillFactor = 1;
inline double CapacitySkillFactor = 1;
}  // namespace GroundManagerSkillEffects

/// The factor above that belongs to an effect; 1 for an effect without one.
double ManagerSkillFactor(ManagerEffect effect);
/// Sets it for a skill of `percent`. An effect without a factor is skipped.
void SetManagerSkillStrength(ManagerEffect effect, double percent);
/// Sets them all back to 1.
void ResetManagerSkillEffects();

}  // namespace vosk
