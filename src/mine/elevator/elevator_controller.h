#pragma once

#include "mine/surface_station.h"

namespace vosk {

class CoinController;
class ElevatorManagerController;
class ElevatorModel;
class ElevatorWorkerController;
class HouseProps;
class ProgressBarController;

/// The elevator: its cage empties the shafts' boxes into the house's store, where the transporters load.
class ElevatorController : public SurfaceStation {
public:
    vosk::ElevatorWorkerController* ElevatorWorkerController = nullptr;
    vosk::ElevatorManagerController* ElevatorManagerController = nullptr;
    CoinController* ElevatorHouseCoinController = nullptr;  ///< The store.
    vosk::ProgressBarController* ProgressBarController = nullptr;
    HouseProps* Props = nullptr;

    static void BuildView(Node& root);

    vosk::ElevatorModel& ElevatorModel() const;
    StationModel& Model() const override;
    BaseManagerController& Seat() const override;

    void CheckShowElevator() { Reveal(); }
    void SetSkinWorker() override;
    void StartAllWorkers() override;
    /// Moves the cage's load into the store.
    void CompleteCollect();

    void CheckToTutWorkerElevator();
    bool CheckToTutHireManagerElevator();

protected:
    void Start() override;

private:
    int& SavedLevel() const override;
    std::shared_ptr<ManagerSavegame> SavedManager() const override;
    BaseDialog& UpgradeDialog() const override;
};

}  // namespace vosk
