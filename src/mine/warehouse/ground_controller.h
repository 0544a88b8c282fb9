#pragma once

#include "mine/crew.h"
#include "mine/surface_station.h"

namespace vosk {

class GroundManagerController;
class GroundModel;
class GroundWorkerController;
class CoinController;

/// The warehouse: its transporters fetch the ore from the elevator house, and each delivery becomes the player's cash.
class GroundController : public SurfaceStation {
public:
    vosk::GroundManagerController* GroundManagerController = nullptr;
    Crew<GroundWorkerController> GroundWorkerControllers;

    static void BuildView(Node& root);

    vosk::GroundModel& GroundModel() const;
    StationModel& Model() const override;
    BaseManagerController& Seat() const override;

    void CheckShowWorker() { Reveal(); }
    void SetLevel(int level) override;
    void SetSkinWorker() override;
    void StartAllWorkers() override;
    void CheckStartWork();
    /// Closes the house's chute unless someone still stands under it.
    void CheckWorkerLoading();
    void OnWorkerComplete(GroundWorkerController& transporter);

    void CheckToTutWorkerGround();
    /// The amount of a delivery, rising from its cart. It takes the place of an older one that it would lie on.
    void AddDelivery(CoinController& amount);

protected:
    void Start() override;

private:
    void LateUpdate() override;
    int& SavedLevel() const override;
    std::shared_ptr<ManagerSavegame> SavedManager() const override;
    BaseDialog& UpgradeDialog() const override;

    void AddWorker();
    void SetWorkerGroundLength();

    /// A delivery ends a round of the first mine, and is the moment for its next lesson.
    void ContinueTutorial();
    void TeachManagers();
    bool CheckToTutHireManagerGround();

    std::vector<Ref<CoinController>> deliveries_;  ///< Those still rising, the newest last.
};

}  // namespace vosk
