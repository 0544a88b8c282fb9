/*
 * Builds a miner's round trip from three basic stats: load, digging speed and walking speed.
 * Walking and digging times derive from these, and the full turn from both times.
 */
#include "model/stations/corridor_worker_model.h"

#include "model/stations/corridor_model.h"

namespace vosk {

// The lambdas capture `this` and the derived stats take the addresses of others, so the object
// must stay where it was built.
CorridorWorkerModel::CorridorWorkerModel(const CorridorModel& corridor)
    : Corridor(corridor),
      CapacityStat(corridor, ManagerBonusStatValue::NoEffect, [this](int level) { return Corridor.Capacity(level); }),
      GainPerSecondStat(corridor, ManagerEffect::CorridorWorkerGainMultiplier,
                        [this](int level) { return Corridor.GainPerSecond(level); }),
      WalkingSpeedPerSecondStat(corridor, ManagerEffect::CorridorWorkerWalkingSpeedMultiplier,
                                [this](int level) { return Corridor.Row(level).WorkerWalkingSpeedPerSecond; }),
      SecondsOneWayStat(corridor, {&WalkingSpeedPerSecondStat},
                        [this](StatReading read) {
                            // The path grows with the level, so the length must use the same
                            // offset as the speed.
                            return Corridor.GetFullLengthMinedAtNextLevel(read.levelOffset) /
                                   read(WalkingSpeedPerSecondStat);
                        }),
      SecondsTillCapacityReachedStat(corridor, {&CapacityStat, &GainPerSecondStat},
                                     [this](StatReading read) { return read(CapacityStat) / read(GainPerSecondStat); }),
      SecondsOneTurnStat(corridor, {&SecondsOneWayStat, &SecondsTillCapacityReachedStat}, [this](StatReading read) {
          // The walk counts twice, there and back: 2 seconds each way and 5 of digging make 9.
          return read(SecondsOneWayStat) * 2 + read(SecondsTillCapacityReachedStat);
      }) {}

}  // namespace vosk
