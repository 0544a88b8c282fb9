#pragma once

#include "mine/crew_worker.h"
#include "model/stations/ground_worker_model.h"

namespace vosk {

class CoinController;
class GroundController;
class ProgressBarController;

/// A transporter: he pushes his cart to the elevator house, fills it, and unloads it at the warehouse.
class GroundWorkerController : public CrewWorker {
public:
    vosk::CoinController* CoinController = nullptr;  ///< What the cart holds.
    vosk::ProgressBarController* ProgressBarController = nullptr;
    SpriteRenderer* ResourceSprite = nullptr;

    // Set by the warehouse.
    vosk::GroundController* GroundController = nullptr;
    const vosk::GroundWorkerModel* GroundWorkerModel = nullptr;
    float groundDeltaX = 0;  ///< How far to the left of the others he stops.

    vosk::GroundWorkerState GroundWorkerState = vosk::GroundWorkerState::Waiting;

    static void BuildView(Node& root);
    void Wear(int skinIndex) override;
    void StartTrip() override { StartMoving(); }

protected:
    void Start() override;

private:
    vosk::CoinController& ElevatorHouseCoinController() const;
    void OnTap() override;

    // The trip, in its order.
    void StartMoving();
    void StartCollecting();
    void StartMoveBack();
    void TransferToWareHouse();
    void OnCompleteCollecting();
    /// Stands with the bar running while the load goes in or out, and gives the seconds that takes.
    float StartHandling();

    /// The amount of the load, rising from the cart.
    void ShowDelivery();
    vosk::CoinController& CopyLabel() const;

    double extractionCash = 0;
    std::string_view animationIdle;
    std::string_view animationWalk;
};

}  // namespace vosk
