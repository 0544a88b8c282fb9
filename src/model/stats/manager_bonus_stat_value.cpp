/*
 * Computes a level quantity under a manager effect as three parts: the quantity, the bonus and the
 * skill term. The quantity is looked up by level, and both extra parts are worked out from it, so
 * present and future levels follow the same rule.
 */
#include "model/stats/manager_bonus_stat_value.h"

#include "model/manager_skill_effects.h"
#include "model/stations/station_model.h"

namespace vosk {

// Keeps a reference to the station's container, not a copy, so an effect set or reset later shows
// in the next read.
ManagerBonusStatValue::ManagerBonusStatValue(const StationModel& station, ManagerEffect effect,
                                             std::function<double(int)> quantityAt)
    : AbstractStatValue(station), bonus_(station.BonusContainer), effect_(effect), quantityAt_(std::move(quantityAt)) {}

double ManagerBonusStatValue::Value() const {
    const double quantity = ValueWithoutBonus();
    return quantity + BonusOn(quantity) + SkillTermOn(quantity);
}

bool ManagerBonusStatValue::HasBonusValue() const {
    return bonus_.Factor(effect_) != 1;
}

double ManagerBonusStatValue::BonusValueAtNextLevel(int levelOffset) const {
    return Exists(levelOffset) ? BonusOn(quantityAt_(Level() + levelOffset)) : NoSuchLevel;
}

double ManagerBonusStatValue::ManagerSkillEffectNextBonusValue(int levelOffset) const {
    return Exists(levelOffset) ? SkillTermOn(quantityAt_(Level() + levelOffset)) : NoSuchLevel;
}

double ManagerBonusStatValue::ValueAhead(int levelOffset) const {
    const double quantity = quantityAt_(Level() + levelOffset);
    return quantity + SkillTermOn(quantity) + BonusOn(quantity);
}

double ManagerBonusStatValue::BonusOn(double quantity) const {
    return bonus_.TotalBonus(effect_, quantity);
}

double ManagerBonusStatValue::SkillTermOn(double quantity) const {
    // The skill counts only while the bonus is positive. For quantity 100, bonus 150 and skill
    // factor 1.5, the term is 50 and the full value 300.
    return BonusOn(quantity) > 0 ? quantity * (ManagerSkillFactor(effect_) - 1) : 0;
}

}  // namespace vosk
