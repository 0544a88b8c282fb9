#pragma once

#include <vector>

// The tables of mines and their stations. A level's `Cost` is the price of reaching it, and its `SuperCashReward` is
// paid on reaching it; `BigUpdate` marks a milestone.

namespace vosk {

/// One row for each mine position and prestige count. The three continents share them.
struct MineFactorsEntity {
    struct Param {
        int PrestigeCount = 0;
        int MineNumber = 0;  ///< 0 to 4.
        double Cost = 0;     ///< Of the mine at count 0, else of the prestige that reaches this row.
        double Factor = 0;
        double SuperCashGained = 0;
    };
    std::vector<Param> Params;
};

/// One row for each shaft and level. Level 1 costs the price of the shaft.
struct CorridorEntity {
    struct Param {
        int Tier = 0;  ///< 1 is the top shaft.
        int Level = 0;
        double Cost = 0;
        int NumberOfWorkers = 0;
        double GainPerSecondPerWorker = 0;
        double CapacityPerWorker = 0;
        int WorkerWalkingSpeedPerSecond = 0;
        bool BigUpdate = false;
        double SuperCashReward = 0;
    };
    std::vector<Param> Params;
};

struct ElevatorEntity {
    struct Param {
        int Level = 0;
        double Cost = 0;
        double Speed = 0;  ///< Shafts per second.
        double Capacity = 0;
        double LoadingPerSecond = 0;
        bool BigUpdate = false;
        double SuperCashReward = 0;
    };
    std::vector<Param> Params;
};

struct WarehouseEntity {
    struct Param {
        int Level = 0;
        double Cost = 0;
        int NumberOfWorkers = 0;
        double CapacityPerWorker = 0;
        int WorkerWalkingSpeedPerSecond = 0;
        double LoadingPerSecond = 0;
        bool BigUpdate = false;
        double SuperCashReward = 0;
    };
    std::vector<Param> Params;
};

}  // namespace vosk
