#pragma once

namespace vosk {

/// A mine's income factors. They scale loads and rates, never speeds or counts, so a cycle keeps its length.
struct StatsIncreaseModel {
    /// The same for every mine, and asked anew at each read.
    static double FacebookFriendIncreaseFactor();

    double MineTotalFactor() const;
    double GroundTotalFactor() const { return MineTotalFactor() * GroundWorkerIncreaseFactor; }
    double ElevatorTotalFactor() const { return MineTotalFactor() * ElevatorWorkerIncreaseFactor; }
    double CorridorTotalFactor() const { return MineTotalFactor() * CorridorWorkerIncreaseFactor; }

    double PrestigeIncreaseFactor = 1;
    // From the card that each station's workers wear.
    double GroundWorkerIncreaseFactor = 1;
    double ElevatorWorkerIncreaseFactor = 1;
    double CorridorWorkerIncreaseFactor = 1;
    double MineCollectibleIncreaseFactor = 1;  ///< From those cards' secondary effects.
    double MineSkillIncreaseFactor = 1;        ///< From the laboratory.
};

}  // namespace vosk
