#pragma once

#include "model/stations/ground_worker_model.h"
#include "model/stations/station_model.h"
#include "model/stats/count_stat_value.h"

namespace vosk {

/// The economy of a mine's warehouse.
class GroundModel final : public StationModel {
public:
    explicit GroundModel(const vosk::StatsIncreaseModel& statsIncreaseModel);

    /// The walk between the warehouse and the elevator house.
    static constexpr double GroundLength() { return MISC_PARAMS::GROUND_LENGTH; }

    // A transporter's figures at any level, with the income factors and without a manager effect.
    const WarehouseEntity::Param& Row(int level) const { return Levels<WarehouseImporter>().At(level); }
    double Capacity(int level) const { return Row(level).CapacityPerWorker * StatsIncreaseModel.GroundTotalFactor(); }
    double LoadingPerSecond(int level) const {
        return Row(level).LoadingPerSecond * StatsIncreaseModel.GroundTotalFactor();
    }

    const GroundWorkerModel Worker;

    const AbstractStatValue<double>& CapacityStat = Worker.CapacityStat;
    const AbstractStatValue<double>& LoadingPerSecondStat = Worker.LoadingPerSecondStat;
    const AbstractStatValue<double>& WalkingSpeedStat = Worker.WalkingSpeedPerSecondStat;
    const CountStatValue NumberOfWorkersStat;
    const DerivedStatValue TransportingPerSecondStat;
};

}  // namespace vosk
