/*
 * Builds the warehouse's stats over its level table: one shared worker model supplies the rate of
 * a single transporter, and the head count scales it.
 */
#include "model/stations/ground_model.h"

#include "data/data_manager.h"

namespace vosk {
namespace {

constexpr int NoMilestone = 0;

}  // namespace

GroundModel::GroundModel(const vosk::StatsIncreaseModel& statsIncreaseModel)
    : StationModel(statsIncreaseModel, std::make_unique<WarehouseImporter>(DataManager::Instance().WarehouseParams),
                   ManagerEffect::GroundUpgradeCostReduction, NoMilestone),
      Worker(*this),
      NumberOfWorkersStat(*this, [this](int level) { return Row(level).NumberOfWorkers; }),
      TransportingPerSecondStat(*this, {&Worker.TransportingPerSecondStat}, [this](StatReading read) {
          // The head count is missing from the inputs because it never has a bonus. With 3 workers
          // at 20 per second each, the result is 60.
          return read(NumberOfWorkersStat) * read(Worker.TransportingPerSecondStat);
      }) {}

}  // namespace vosk
