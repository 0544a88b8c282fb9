#pragma once

#include "data/enums.h"
#include "model/stats/abstract_stat_value.h"

namespace vosk {

class StationModel;

/// A station's prices. `Value` is the table price of the present level, which at level 1 is the price of the station;
/// `ValueAtNextLevel(n)` is what the next n levels cost together, with a running reduction.
class UpgradeCostStatValue final : public AbstractStatValue<double> {
public:
    UpgradeCostStatValue(const StationModel& station, ManagerEffect reduction);

    double Value() const override { return ValueWithoutBonus(); }
    double ValueWithoutBonus() const override { return Cost(Level()); }
    bool HasBonusValue() const override;
    double BonusValue() const override;
    double NextBonusValue() const override;

    /// What prices are multiplied by now. The laboratory counts only while the reduction runs.
    double PriceFactor() const;

private:
    double ValueAhead(int levelOffset) const override;
    double Cost(int level) const;

    const StationModel& model_;
    ManagerEffect reduction_;
};

}  // namespace vosk
