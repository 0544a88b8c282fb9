#include "model/max_upgrade_helper.h"

#include <algorithm>

#include "model/stations/importers.h"

namespace vosk {

MaxUpgradeHelper::MaxUpgradeHelper(const IUpgradable& upgradeable) : allCosts_(upgradeable.MaxLevel()) {
    double total = 0;
    for (int level = 1; level <= std::ssize(allCosts_); ++level) {
        total += upgradeable.Terms(level).Cost;
        allCosts_[level - 1] = total;
    }
}

int MaxUpgradeHelper::GetMaxAffordableNumbersOfLevelsToUpgrade(int currentLevel, double globalDollar,
                                                               double priceFactor) const {
    if (currentLevel < 1 || currentLevel > std::ssize(allCosts_)) return 0;
    const auto next = allCosts_.begin() + currentLevel;
    const double budget = next[-1] * priceFactor + globalDollar;
    const auto tooDear =
        std::partition_point(next, allCosts_.end(), [&](double total) { return priceFactor * total <= budget; });
    return static_cast<int>(tooDear - next);
}

}  // namespace vosk
