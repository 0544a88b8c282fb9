#pragma once

#include <map>
#include <memory>

#include "model/extraction_calculators.h"
#include "model/stations/corridor_model.h"
#include "model/stations/elevator_model.h"
#include "model/stations/ground_model.h"

namespace vosk {

struct MineSavegame;

/// The live economy of one mine. It and its stations never move.
class MineModel {
public:
    /// From entry `index` of the saved mines. The model stays with that record, even when a prestige replaces it.
    explicit MineModel(int index);

    vosk::MineSavegame& MineSavegame() const { return *save_; }

    /// Made on first request, at level 1.
    CorridorModel& GetCorridorModel(int tier);
    /// The bought shafts.
    int NumberActiveCorridor() const;

    /// Recomputes all factors but the prestige one from the saved skills and the worn cards.
    void UpdateIncomeFactors();
    /// Saves a tenth of the slowest station's rate as the idle rate; 0 until each kind of station has a manager.
    void UpdateIdleCash();

    const int MineOrder;
    vosk::StatsIncreaseModel StatsIncreaseModel;
    vosk::ElevatorModel ElevatorModel{StatsIncreaseModel};
    vosk::GroundModel GroundModel{StatsIncreaseModel};
    std::map<int, CorridorModel> CorridorModels;  ///< By tier.

    const vosk::CorridorTotalExtractionCalculator CorridorTotalExtractionCalculator{*this};
    const vosk::ElevatorTotalExtractionCalculator ElevatorTotalExtractionCalculator{*this};
    const vosk::GroundTotalExtractionCalculator GroundTotalExtractionCalculator{*this};

private:
    void ApplySkills();
    void ApplyCard(ManagerArea area, double& stationFactor);

    std::shared_ptr<vosk::MineSavegame> save_;
};

}  // namespace vosk
