#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "model/stats/abstract_stat_value.h"

namespace vosk {

/// How a formula reads its inputs: in the same form in which its own result was asked for.
struct StatReading {
    enum class Form { Now, WithoutBonus, Ahead };

    template <class T>
    T operator()(const AbstractStatValue<T>& input) const {
        if (form == Form::Ahead) return input.ValueAtNextLevel(levelOffset);
        return form == Form::Now ? input.Value() : input.ValueWithoutBonus();
    }

    Form form;
    int levelOffset = 0;
};

/// A formula over other stats of the same station.
class DerivedStatValue final : public AbstractStatValue<double> {
public:
    using Inputs = std::vector<const AbstractStatValue<double>*>;
    using Formula = std::function<double(StatReading read)>;

    /// It has a bonus when one of `inputs` has.
    DerivedStatValue(const StationLevel& station, Inputs inputs, Formula formula)
        : AbstractStatValue(station), inputs_(std::move(inputs)), formula_(std::move(formula)) {}

    double Value() const override { return formula_({StatReading::Form::Now}); }
    double ValueWithoutBonus() const override { return formula_({StatReading::Form::WithoutBonus}); }
    bool HasBonusValue() const override { return std::ranges::any_of(inputs_, &AbstractStatValue::HasBonusValue); }
    /// Negative for a duration that the effect shortens.
    double BonusValue() const override { return Value() - ValueWithoutBonus(); }

private:
    double ValueAhead(int levelOffset) const override { return formula_({StatReading::Form::Ahead, levelOffset}); }

    Inputs inputs_;
    Formula formula_;
};

}  // namespace vosk
