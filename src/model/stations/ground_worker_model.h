#pragma once

#include "model/stats/derived_stat_value.h"
#include "model/stats/manager_bonus_stat_value.h"

namespace vosk {

class GroundModel;

enum class GroundWorkerState { Waiting, Clicked, WalkingToHouse, WalkingToElevator, Loading, Unloading };

/// A transporter, who walks to the elevator house, loads, walks back and unloads. All those of a warehouse share one.
struct GroundWorkerModel {
    explicit GroundWorkerModel(const GroundModel& ground);

    /// One transporter's cash per second.
    static double TransportRate(double secondsOneWay, double capacity, double loadingPerSecond) {
        return capacity / (secondsOneWay + secondsOneWay + (capacity + capacity) / loadingPerSecond);
    }

    const GroundModel& Ground;
    const ManagerBonusStatValue WalkingSpeedPerSecondStat;
    const ManagerBonusStatValue LoadingPerSecondStat;
    const ManagerBonusStatValue CapacityStat;
    const DerivedStatValue SecondsOneWayStat;
    const DerivedStatValue TransportingPerSecondStat;
};

}  // namespace vosk
