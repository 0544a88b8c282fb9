#pragma once

#include <functional>

#include "data/enums.h"
#include "model/stats/abstract_stat_value.h"

namespace vosk {

class BonusContainer;
class StationModel;

/// A table quantity that one manager effect multiplies. While it runs, the value is the quantity times the manager's
/// factor times the laboratory's: the quantity, plus the bonus, plus a skill term.
class ManagerBonusStatValue final : public AbstractStatValue<double> {
public:
    /// For a quantity that no manager changes.
    static constexpr ManagerEffect NoEffect{};

    ManagerBonusStatValue(const StationModel& station, ManagerEffect effect,
                          std::function<double(int level)> quantityAt);

    double Value() const override;
    double ValueWithoutBonus() const override { return quantityAt_(Level()); }
    bool HasBonusValue() const override;
    double BonusValue() const override { return BonusOn(ValueWithoutBonus()); }
    double BonusValueAtNextLevel(int levelOffset) const override;

    /// The skill term.
    double ManagerSkillEffectBonusValue() const { return SkillTermOn(ValueWithoutBonus()); }
    double ManagerSkillEffectNextBonusValue(int levelOffset) const;

private:
    double ValueAhead(int levelOffset) const override;
    double BonusOn(double quantity) const;
    double SkillTermOn(double quantity) const;

    const BonusContainer& bonus_;
    ManagerEffect effect_;
    std::function<double(int)> quantityAt_;
};

}  // namespace vosk
