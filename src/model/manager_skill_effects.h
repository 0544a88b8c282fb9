#pragma once

#include "data/enums.h"
#include "model/skill_bonuses.h"

namespace vosk {

/// How much the laboratory strengthens a manager effect, in every mine: 1 + v / 100 for a skill of v percent, and
/// 1 - v / 100 on an upgrade cost. Of the station stats it is the gain, the walking speeds, the elevator's speed,
/// capacity and loading, the warehouse's loading and capacity and the three upgrade costs that skills strengthen; for
/// any other effect, the miners' load among them, it is 1. A factor counts only while its effect runs.
double ManagerSkillFactor(const SkillBonuses& skills, ManagerEffect effect);
/// The same of the bonuses in force; 1 while none are provided.
double ManagerSkillFactor(ManagerEffect effect);

}  // namespace vosk
