/*
 * Combines the running manager effect's factor with the laboratory's factor for the same effect.
 */
#include "model/bonus_container.h"

#include "data/data_manager.h"
#include "model/manager_skill_effects.h"

namespace vosk {

BonusContainer::BonusContainer(ManagerEffect effectID, int managerID)
    : effectID_(effectID), factor_(DataManager::Instance().ManagerEntity.Params.at(managerID).ValueX) {}

double BonusContainer::TotalFactor(ManagerEffect effect) const {
    return Factor(effect) * ManagerSkillFactor(effect);
}

double BonusContainer::TotalBonus(ManagerEffect effect, double value) const {
    if (effect != effectID_) return 0;
    // A factor of 0.5 on a value of 100 gives -50, which the laboratory's factor then scales.
    return (factor_ * value - value) * ManagerSkillFactor(effect);
}

}  // namespace vosk
