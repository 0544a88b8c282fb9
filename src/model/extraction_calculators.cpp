/*
 * Works out cash per second as load divided by the time of a full round trip, times the number of
 * workers where there are several. Levels, factors and manager flags are read from the mine model
 * at each call, so nothing here goes stale. A level offset previews a later level without changing
 * the station.
 */
#include "model/extraction_calculators.h"

#include "model/mine_model.h"

namespace vosk {

double CorridorTotalExtractionCalculator::GetTotalExtration() const {
    double total = 0;
    for (const auto& [tier, shaft] : mine_.CorridorModels) {
        // Shafts work side by side, so their rates add up.
        if (shaft.isManagerActive) total += CorridorGainPerSercond(tier, 0);
    }
    return total;
}

double CorridorTotalExtractionCalculator::CorridorGainPerSercond(int tier, int levelOffset) const {
    const CorridorModel& shaft = mine_.CorridorModels.at(tier);
    const int level = shaft.Level + levelOffset;
    const double capacity = shaft.Capacity(level);
    const double oneWay =
        shaft.GetFullLengthMinedAtNextLevel(levelOffset) / shaft.Row(level).WorkerWalkingSpeedPerSecond;
    // A walk of 2 at speed 1, with 100 of capacity dug at 20 per second, takes 2 * 2 + 5 = 9
    // seconds, so each miner brings about 11.1 per second.
    const double oneTurn = oneWay * 2 + capacity / shaft.GainPerSecond(level);
    return shaft.NumberOfWorkersStat.ValueAtNextLevel(levelOffset) * (capacity / oneTurn);
}

double ElevatorTotalExtractionCalculator::GetTotalExtration(int levelOffset) const {
    return mine_.ElevatorModel.isManagerActive ? GetPossibleTotalExtration(levelOffset) : 0;
}

double ElevatorTotalExtractionCalculator::GetPossibleTotalExtration(int levelOffset) const {
    const ElevatorModel& elevator = mine_.ElevatorModel;
    const int level = elevator.Level + levelOffset;
    // The shaft count comes from this mine's own save, which lets the rate hold for a mine that is
    // not on the screen.
    return ElevatorModel::TransportRate(mine_.NumberActiveCorridor(), elevator.SpeedInTiersPerSecond(level),
                                        elevator.Capacity(level), elevator.LoadingPerSecond(level));
}

double GroundTotalExtractionCalculator::GetTotalExtration(int levelOffset) const {
    return mine_.GroundModel.isManagerActive ? GetPossibleTotalExtration(levelOffset) : 0;
}

double GroundTotalExtractionCalculator::GetPossibleTotalExtration(int levelOffset) const {
    const GroundModel& ground = mine_.GroundModel;
    const int level = ground.Level + levelOffset;
    const WarehouseEntity::Param& row = ground.Row(level);
    const double oneWay = GroundModel::GroundLength() / row.WorkerWalkingSpeedPerSecond;
    return row.NumberOfWorkers *
           GroundWorkerModel::TransportRate(oneWay, ground.Capacity(level), ground.LoadingPerSecond(level));
}

}  // namespace vosk
