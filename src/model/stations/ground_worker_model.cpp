/*
 * Turns a warehouse level into one transporter's cash per second. Speed, loading rate and capacity
 * each take their own manager effect, and the two derived stats pick up those effects by reading
 * them.
 */
#include "model/stations/ground_worker_model.h"

#include "model/stations/ground_model.h"

namespace vosk {

// The warehouse is still being constructed at this point, so the stats only store references and
// lambdas here and read nothing from it.
GroundWorkerModel::GroundWorkerModel(const GroundModel& ground)
    : Ground(ground),
      WalkingSpeedPerSecondStat(ground, ManagerEffect::GroundWalkingSpeedBoost,
                                [this](int level) { return Ground.Row(level).WorkerWalkingSpeedPerSecond; }),
      LoadingPerSecondStat(ground, ManagerEffect::GroundLoadingSpeedPerSecondMultiplier,
                           [this](int level) { return Ground.LoadingPerSecond(level); }),
      CapacityStat(ground, ManagerEffect::GroundWorkerCapacityMultiplier,
                   [this](int level) { return Ground.Capacity(level); }),
      SecondsOneWayStat(
          ground, {&WalkingSpeedPerSecondStat},
          [this](StatReading read) { return GroundModel::GroundLength() / read(WalkingSpeedPerSecondStat); }),
      TransportingPerSecondStat(
          ground, {&SecondsOneWayStat, &CapacityStat, &LoadingPerSecondStat}, [this](StatReading read) {
              // Walking 3 seconds each way with capacity 100 and loading 50 per second gives 100 /
              // (3 + 3 + 200 / 50) = 10, as loading and unloading both take time.
              return TransportRate(read(SecondsOneWayStat), read(CapacityStat), read(LoadingPerSecondStat));
          }) {}

}  // namespace vosk
