/*
 * Prices a station's levels from its table and the running reduction. Single prices come straight
 * from the table, while prices ahead are sums made by the station with the current factor.
 */
#include "model/stats/upgrade_cost_stat_value.h"

#include "model/stations/station_model.h"

namespace vosk {

// Runs while the station is still being constructed, before its table is in place, so it must only
// store the reference.
UpgradeCostStatValue::UpgradeCostStatValue(const StationModel& station, ManagerEffect reduction)
    : AbstractStatValue(station), model_(station), reduction_(reduction) {}

bool UpgradeCostStatValue::HasBonusValue() const {
    return model_.BonusContainer.Factor(reduction_) != 1;
}

double UpgradeCostStatValue::BonusValue() const {
    return model_.BonusContainer.TotalBonus(reduction_, Cost(Level()));
}

double UpgradeCostStatValue::NextBonusValue() const {
    return Exists(1) ? model_.BonusContainer.TotalBonus(reduction_, Cost(Level() + 1)) : NoSuchLevel;
}

double UpgradeCostStatValue::PriceFactor() const {
    const double factor = model_.BonusContainer.Factor(reduction_);
    // A factor of 1 or more is returned as it is, so the combined factor applies only to a real
    // reduction.
    return factor < 1 ? model_.BonusContainer.TotalFactor(reduction_) : factor;
}

double UpgradeCostStatValue::ValueAhead(int levelOffset) const {
    return model_.PriceOfLevels(levelOffset, PriceFactor());
}

double UpgradeCostStatValue::Cost(int level) const {
    return model_.Terms(level).Cost;
}

}  // namespace vosk
