#pragma once

#include "model/stations/station_model.h"
#include "model/stats/derived_stat_value.h"
#include "model/stats/manager_bonus_stat_value.h"

namespace vosk {

/// The economy of a mine's elevator.
class ElevatorModel final : public StationModel {
public:
    explicit ElevatorModel(const vosk::StatsIncreaseModel& statsIncreaseModel);

    /// Cash per second of a cage that drives one shaft further than there are, loads, drives back and unloads.
    static double TransportRate(int shaftCount, double speed, double capacity, double loadingPerSecond);

    // The figures at any level, with the income factors and without a manager effect.
    double SpeedInTiersPerSecond(int level) const { return Row(level).Speed; }
    double Capacity(int level) const { return Row(level).Capacity * StatsIncreaseModel.ElevatorTotalFactor(); }
    double LoadingPerSecond(int level) const {
        return Row(level).LoadingPerSecond * StatsIncreaseModel.ElevatorTotalFactor();
    }

    double SecondsToDriveFromCurrentCorridorToTop() const { return CurrentTier * (1 / SpeedStat.Value()); }

    int CurrentTier = 1;  ///< The shaft at which the cage stands; 0 at the top.

    const ManagerBonusStatValue CapacityStat;
    const ManagerBonusStatValue LoadingPerSecondStat;
    const ManagerBonusStatValue SpeedStat;
    /// Counts the shafts of the mine on the screen.
    const DerivedStatValue TransportingPerSecondStat;

private:
    const ElevatorEntity::Param& Row(int level) const { return Levels<ElevatorImporter>().At(level); }
};

}  // namespace vosk
