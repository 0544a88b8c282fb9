#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "model/stats/abstract_stat_value.h"

namespace vosk {

class StationModel;

/// How one stat of a station reads in the upgrade dialog.
struct UpgradeRow {
    /// When its value shows in the bonus colour.
    enum class Bonus {
        Any,    ///< The total: when any other row of the dialog is boosted.
        Never,  ///< A number of workers.
        Own,    ///< When a manager's effect raises this stat.
    };

    UpgradeType Type{};
    const AbstractStatValue<double>* Stat = nullptr;  ///< One of the two is set.
    const AbstractStatValue<int>* Count = nullptr;
    bool ShowMoney = false;  ///< The value carries the cash icon.
    std::string Suffix;      ///< After the value.
    Bonus BonusRule = Bonus::Own;
    bool PlusSign = true;    ///< Before the gain.
    std::string GainSuffix;  ///< After the gain.

    double Value() const { return Stat ? Stat->Value() : Count->Value(); }
    /// What `levels` more levels add, as the green text shows it.
    std::string GainText(int levels) const;
    /// A manager's effect raises the stat now.
    bool IsBoosted() const;
};

/// The rows of a station of that kind, total first. None for any other kind.
std::vector<UpgradeRow> UpgradeRowsOf(ManagerArea area, const StationModel& model);

}  // namespace vosk
