/*
 * Answers questions about a station's level by scanning its table for milestones and by passing
 * cash and the current price factor to the upgrade helper. Nothing here changes the level, so each
 * answer follows the public `Level` field.
 */
#include "model/stations/station_model.h"

namespace vosk {

// The base class reads `levels` before the pointer is moved away. `maxUpgradeHelper_` refers to
// the table through `levels_`, so it must stay declared after it.
StationModel::StationModel(const vosk::StatsIncreaseModel& statsIncreaseModel, std::unique_ptr<IUpgradable> levels,
                           ManagerEffect costReduction, int noMilestone)
    : StationLevel(levels->MaxLevel()),
      StatsIncreaseModel(statsIncreaseModel),
      UpgradeCostStat(*this, costReduction),
      levels_(std::move(levels)),
      maxUpgradeHelper_(*levels_),
      noMilestone_(noMilestone) {}

int StationModel::GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const {
    return maxUpgradeHelper_.GetMaxAffordableNumbersOfLevelsToUpgrade(Level, cash, UpgradeCostStat.PriceFactor());
}

int StationModel::NextBigUpgradeLevel() const {
    for (int level = Level + 1; level <= MaxLevel(); ++level) {
        if (Terms(level).BigUpdate) return level;
    }
    return noMilestone_;
}

int StationModel::LastBigUpgradeAtLevel() const {
    for (int level = std::min(Level, MaxLevel()); level > 1; --level) {
        if (Terms(level).BigUpdate) return level;
    }
    return 1;
}

double StationModel::NextSuperCashGain() const {
    const int level = NextBigUpgradeLevel();
    // The marker must be a value that is never a real next level; 0 and -1 both qualify because
    // levels start at 1.
    return level == noMilestone_ ? 0 : Terms(level).SuperCashReward;
}

double StationModel::SuperCashGainInRange(int level, int levelOffset) const {
    if (level < 0) return 0;
    double total = 0;
    // Levels past the cap add nothing: with a cap of 10, asking for 5 levels from 8 sums the
    // rewards of 9 and 10.
    for (int offset = 1; offset <= std::min(levelOffset, MaxLevel() - level); ++offset)
        total += Terms(level + offset).SuperCashReward;
    return total;
}

}  // namespace vosk
