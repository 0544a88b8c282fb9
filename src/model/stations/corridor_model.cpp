/*
 * Ties a shaft's level to its price list, its miner's stats and its total cash per second.
 */
#include "model/stations/corridor_model.h"

#include "data/data_manager.h"

namespace vosk {
namespace {

constexpr int NoMilestone = -1;

}  // namespace

CorridorModel::CorridorModel(int tier, const vosk::StatsIncreaseModel& statsIncreaseModel)
    : StationModel(statsIncreaseModel,
                   std::make_unique<CorridorImporter>(DataManager::Instance().CorridorEntityParams.At(tier)),
                   ManagerEffect::CorridorUpgradeCostReduction, NoMilestone),
      Tier(tier),
      Worker(*this),
      NumberOfWorkersStat(*this, [this](int level) { return Row(level).NumberOfWorkers; }),
      CompleteDollarPerSecondStat(*this, {&Worker.SecondsOneTurnStat}, [this](StatReading read) {
          // Two miners who each carry 100 in a turn of 10 seconds bring 2 * (100 / 10) = 20 per
          // second.
          return read(NumberOfWorkersStat) * (read(CapacityStat) / read(Worker.SecondsOneTurnStat));
      }) {}

double CorridorModel::GetFullLengthMinedAtNextLevel(int levelOffset) const {
    return MISC_PARAMS::CORRIDOR_START_LENGTH +
           MISC_PARAMS::CORRIDOR_MAX_LENGTH * CalculateQuotientMinedAtNextLevel(levelOffset);
}

double CorridorModel::CalculateQuotientMinedAtNextLevel(int levelOffset) const {
    // Level 1 gives 0. With a cap of 800, level 401 gives 0.5 and the cap itself 799 / 800, so the
    // result stays below 1. The cast prevents integer division.
    return static_cast<double>(Level + levelOffset - 1) / MaxLevel();
}

}  // namespace vosk
