#pragma once

#include <vector>

namespace vosk {

class IUpgradable;

/// The buying steps of the upgrade dialog.
enum class UpgradeFactor { X1, X10, X50, Max };

/// Finds how many levels some cash buys. Every station asks on every change of cash, so the prices are summed once.
class MaxUpgradeHelper {
public:
    explicit MaxUpgradeHelper(const IUpgradable& upgradeable);

    /// `priceFactor` scales every price. Cash that equals the price is enough.
    int GetMaxAffordableNumbersOfLevelsToUpgrade(int currentLevel, double globalDollar, double priceFactor) const;

private:
    std::vector<double> allCosts_;  ///< Entry i is the price of the levels 1 to i + 1.
};

}  // namespace vosk
