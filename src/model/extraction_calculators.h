#pragma once

// Each station's cash per second from the tables: with the income factors, without manager effects, and for any mine,
// on the screen or not. `GetTotalExtration` counts only what has a manager.

namespace vosk {

class MineModel;

class CorridorTotalExtractionCalculator {
public:
    explicit CorridorTotalExtractionCalculator(const MineModel& mine) : mine_(mine) {}

    double GetTotalExtration() const;
    double GetPossibleTotalExtration() const { return GetTotalExtration(); }
    /// Of one shaft, which must have a model; negative past the level cap.
    double CorridorGainPerSercond(int tier, int levelOffset) const;

private:
    const MineModel& mine_;
};

class ElevatorTotalExtractionCalculator {
public:
    explicit ElevatorTotalExtractionCalculator(const MineModel& mine) : mine_(mine) {}

    double GetTotalExtration(int levelOffset = 0) const;
    double GetPossibleTotalExtration(int levelOffset = 0) const;

private:
    const MineModel& mine_;
};

class GroundTotalExtractionCalculator {
public:
    explicit GroundTotalExtractionCalculator(const MineModel& mine) : mine_(mine) {}

    double GetTotalExtration(int levelOffset = 0) const;
    double GetPossibleTotalExtration(int levelOffset = 0) const;

private:
    const MineModel& mine_;
};

}  // namespace vosk
