#pragma once

#include <memory>

#include "model/bonus_container.h"
#include "model/max_upgrade_helper.h"
#include "model/stations/importers.h"
#include "model/stats/upgrade_cost_stat_value.h"
#include "model/stats_increase_model.h"

namespace vosk {

/// What a shaft, the elevator and the warehouse have in common: a level with its prices and milestones, and a manager.
/// Its stats point back at it, so it never moves.
class StationModel : public StationLevel {
public:
    StationModel(const StationModel&) = delete;
    StationModel& operator=(const StationModel&) = delete;
    virtual ~StationModel() = default;

    LevelTerms Terms(int level) const { return levels_->Terms(level); }
    int GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const;
    /// What the next `levels` levels cost at `priceFactor`, from the same sums as what cash buys.
    double PriceOfLevels(int levels, double priceFactor) const {
        return maxUpgradeHelper_.PriceOfLevels(Level, levels, priceFactor);
    }

    /// With no milestone left: -1 for a shaft, 0 for the others.
    int NextBigUpgradeLevel() const;
    /// At or below the present level; 1 before the first.
    int LastBigUpgradeAtLevel() const;
    /// The reward of the next milestone, or 0.
    double NextSuperCashGain() const;
    /// The rewards for buying `levelOffset` levels from `level`.
    double SuperCashGainInRange(int level, int levelOffset) const;

    void SetBonusContainer(ManagerEffect effectID, int managerID) { BonusContainer = {effectID, managerID}; }
    void ResetBonusContainer() { BonusContainer = {}; }

    const vosk::StatsIncreaseModel& StatsIncreaseModel;
    vosk::BonusContainer BonusContainer;
    bool isManagerActive = false;  ///< A manager is seated.
    const UpgradeCostStatValue UpgradeCostStat;

protected:
    StationModel(const vosk::StatsIncreaseModel& statsIncreaseModel, std::unique_ptr<IUpgradable> levels,
                 ManagerEffect costReduction, int noMilestone);

    /// What the constructor was given.
    template <class Importer>
    const Importer& Levels() const {
        return static_cast<const Importer&>(*levels_);
    }

private:
    std::unique_ptr<IUpgradable> levels_;
    MaxUpgradeHelper maxUpgradeHelper_;
    int noMilestone_;
};

}  // namespace vosk
