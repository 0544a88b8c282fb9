#pragma once

#include <vector>

namespace vosk {

class IUpgradable;

/// The buying steps of the upgrade dialog.
enum class UpgradeFactor { X1, X10, X50, Max };

/// A station's price list: what some levels cost together, and how many levels some cash buys. Both are read from one
/// set of running totals, summed once, so a price that is quoted can always be paid with exactly that much cash, and
/// every station can ask on every change of cash.
class MaxUpgradeHelper {
public:
    explicit MaxUpgradeHelper(const IUpgradable& upgradeable);

    /// The `levels` levels above `currentLevel`, each scaled by `priceFactor`; 0 for none. They must lie within the
    /// cap.
    double PriceOfLevels(int currentLevel, int levels, double priceFactor) const;
    /// The most levels whose `PriceOfLevels` is within `globalDollar`.
    int GetMaxAffordableNumbersOfLevelsToUpgrade(int currentLevel, double globalDollar, double priceFactor) const;

private:
    std::vector<double> allCosts_;  ///< Entry i is the price of the levels 1 to i + 1.
};

}  // namespace vosk
