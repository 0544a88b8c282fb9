/*
 * Supplies the elevator's capacity, loading and speed stats and combines them into one transport
 * rate. The static formula takes plain numbers, so it serves both this live stat and calculations
 * from the tables.
 */
#include "model/stations/elevator_model.h"

#include "data/data_manager.h"
#include "model/economy_queries.h"

namespace vosk {
namespace {

constexpr int NoMilestone = 0;

}  // namespace

ElevatorModel::ElevatorModel(const vosk::StatsIncreaseModel& statsIncreaseModel)
    : StationModel(statsIncreaseModel, std::make_unique<ElevatorImporter>(DataManager::Instance().ElevatorParams),
                   ManagerEffect::ElevatorUpgradeCostReduction, NoMilestone),
      CapacityStat(*this, ManagerEffect::ElevatorCapacityMultiplier, [this](int level) { return Capacity(level); }),
      LoadingPerSecondStat(*this, ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier,
                           [this](int level) { return LoadingPerSecond(level); }),
      SpeedStat(*this, ManagerEffect::ElevatorTiersPerSecondsMultiplier,
                [this](int level) { return SpeedInTiersPerSecond(level); }),
      TransportingPerSecondStat(*this, {&CapacityStat, &LoadingPerSecondStat, &SpeedStat}, [this](StatReading read) {
          // The shaft count is asked for at each reading, so newly opened shafts lengthen the
          // trip.
          return TransportRate(EconomyQueries::OpenMineShaftCount(), read(SpeedStat), read(CapacityStat),
                               read(LoadingPerSecondStat));
      }) {}

double ElevatorModel::TransportRate(int shaftCount, double speed, double capacity, double loadingPerSecond) {
    // Four shafts, speed 0.5, capacity 100 and loading 20 give 5 / 0.5 * 2 = 20 seconds of driving
    // plus 10 of loading and unloading, so 100 / 30, about 3.3 per second.
    return capacity / ((shaftCount + 1) / speed * 2 + capacity / loadingPerSecond * 2);
}

}  // namespace vosk
