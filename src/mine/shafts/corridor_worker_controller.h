#pragma once

#include "data/constants/animation.h"
#include "mine/crew_worker.h"
#include "model/stations/corridor_worker_model.h"

namespace vosk {

class CorridorLevelController;

/// A miner: he walks to the rock face, digs until his bag is full, and carries it back.
class CorridorWorkerController : public CrewWorker {
public:
    // Set by the shaft. A change counts from the next walk on.
    vosk::CorridorLevelController* CorridorLevelController = nullptr;
    const vosk::CorridorWorkerModel* CorridorWorkerModel = nullptr;
    float corridorLength = 0;
    float corridorDeltaX = 0;

    vosk::CorridorWorkerState CorridorWorkerState = vosk::CorridorWorkerState::Idle;

    static void BuildView(Node& root);
    /// Those behind the first are in shade.
    void StandInRow(int row) override;
    void Wear(int skinIndex) override;

    void StartTrip() override { StartMining(); }

protected:
    void Start() override;

private:
    void OnTap() override;
    void StartMining();
    void StartDigging();
    void StartWalkBack();
    void OnCompleteMining();
    /// Plays a short move between two poses, then loops the next at the same pace.
    void LeadInto(std::string_view transition, std::string_view loop);

    std::string_view digAnimation = ANIMATION::CORRIDOR_WORKER_DIG;
};

}  // namespace vosk
