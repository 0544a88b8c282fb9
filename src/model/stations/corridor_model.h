#pragma once

#include "model/stations/corridor_worker_model.h"
#include "model/stations/station_model.h"
#include "model/stats/count_stat_value.h"

namespace vosk {

/// The economy of one shaft. One that is not yet bought is at level 1, and the `Value` of its cost stat is its price.
class CorridorModel final : public StationModel {
public:
    CorridorModel(int tier, const vosk::StatsIncreaseModel& statsIncreaseModel);

    // A miner's figures at any level, with the income factors and without a manager effect.
    const CorridorEntity::Param& Row(int level) const { return Levels<CorridorImporter>().At(level); }
    double Capacity(int level) const { return Row(level).CapacityPerWorker * StatsIncreaseModel.CorridorTotalFactor(); }
    double GainPerSecond(int level) const {
        return Row(level).GainPerSecondPerWorker * StatsIncreaseModel.CorridorTotalFactor();
    }

    /// The walk to the rock face: from 2 at level 1 to just under 10 at the cap.
    double GetFullLengthMined() const { return GetFullLengthMinedAtNextLevel(0); }
    double GetFullLengthMinedAtNextLevel(int levelOffset) const;
    /// The share of the level range that is climbed.
    double CalculateQuotientMined() const { return CalculateQuotientMinedAtNextLevel(0); }
    double CalculateQuotientMinedAtNextLevel(int levelOffset) const;

    const int Tier;  ///< 1 is the top shaft.
    const CorridorWorkerModel Worker;

    const AbstractStatValue<double>& GainPerSecondStat = Worker.GainPerSecondStat;
    const AbstractStatValue<double>& CapacityStat = Worker.CapacityStat;
    const AbstractStatValue<double>& WalkingSpeedStat = Worker.WalkingSpeedPerSecondStat;
    const AbstractStatValue<double>& CorridorUpgradeCostStat = UpgradeCostStat;
    const CountStatValue NumberOfWorkersStat;
    const DerivedStatValue CompleteDollarPerSecondStat;
};

}  // namespace vosk
