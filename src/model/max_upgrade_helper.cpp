/*
 * Sums a station's level costs once, then answers price and affordability questions by subtracting
 * two totals.
 */
#include "model/max_upgrade_helper.h"

#include <algorithm>

#include "model/stations/importers.h"

namespace vosk {

// Costs of 10, 20 and 40 are stored as 10, 30 and 70.
MaxUpgradeHelper::MaxUpgradeHelper(const IUpgradable& upgradeable) : allCosts_(upgradeable.MaxLevel()) {
    double total = 0;
    for (int level = 1; level <= std::ssize(allCosts_); ++level) {
        total += upgradeable.Terms(level).Cost;
        allCosts_[level - 1] = total;
    }
}

double MaxUpgradeHelper::PriceOfLevels(int currentLevel, int levels, double priceFactor) const {
    if (levels <= 0) return 0;
    // With those costs, two levels above level 1 are 70 - 10 = 60. A range past the cap makes `at`
    // throw.
    return (allCosts_.at(currentLevel + levels - 1) - allCosts_.at(currentLevel - 1)) * priceFactor;
}

int MaxUpgradeHelper::GetMaxAffordableNumbersOfLevelsToUpgrade(int currentLevel, double globalDollar,
                                                               double priceFactor) const {
    if (currentLevel < 1 || currentLevel > std::ssize(allCosts_)) return 0;
    // The totals grow with the level, and so, even after rounding, does what the levels above the present one cost.
    const double paid = allCosts_[currentLevel - 1];
    const auto next = allCosts_.begin() + currentLevel;
    // The same arithmetic as in `PriceOfLevels` keeps both answers in step. At the cap the range
    // is empty and the result 0.
    const auto tooDear = std::partition_point(
        next, allCosts_.end(), [&](double total) { return (total - paid) * priceFactor <= globalDollar; });
    return static_cast<int>(tooDear - next);
}

}  // namespace vosk
