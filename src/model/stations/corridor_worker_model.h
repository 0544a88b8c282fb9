#pragma once

#include "model/stats/derived_stat_value.h"
#include "model/stats/manager_bonus_stat_value.h"

namespace vosk {

class CorridorModel;

enum class CorridorWorkerState {
    Idle,
    Clicked,
    WalkingFromStorageToStones,
    WorkingOnStones,
    WalkingFromStonesToStorage
};

/// A miner, who walks to the rock face, digs until the bag is full and walks back. All miners of a shaft share one.
struct CorridorWorkerModel {
    explicit CorridorWorkerModel(const CorridorModel& corridor);

    const CorridorModel& Corridor;
    const ManagerBonusStatValue CapacityStat;
    const ManagerBonusStatValue GainPerSecondStat;
    const ManagerBonusStatValue WalkingSpeedPerSecondStat;
    const DerivedStatValue SecondsOneWayStat;
    const DerivedStatValue SecondsTillCapacityReachedStat;
    const DerivedStatValue SecondsOneTurnStat;
};

}  // namespace vosk
