#pragma once

#include "mine/station_worker.h"

namespace vosk {

class CoinController;
class CorridorLevelController;
class ElevatorController;
class ElevatorModel;

/// The cage and its operator. A trip stops at shaft after shaft until the cage is full or at the bottom, and ends by
/// unloading at the top.
class ElevatorWorkerController : public StationWorker {
public:
    vosk::CoinController* CoinController = nullptr;  ///< The load.
    SpriteRenderer* ResourceBg = nullptr;            ///< Its heap.
    SpriteRenderer* ResourceToElevator = nullptr;    ///< Ore flying up into the house.
    SpriteRenderer* ElevatorBg = nullptr;
    SpriteRenderer* ElevatorBgBack = nullptr;
    SpriteRenderer* Cable = nullptr;                               ///< From the house's wheel down to the cage's ring.
    CharacterControllerSekeleton* ResourceFromCorridor = nullptr;  ///< Ore falling from a tipped box.
    vosk::ElevatorController& ElevatorController;

    explicit ElevatorWorkerController(vosk::ElevatorController& elevator) : ElevatorController(elevator) {}
    /// Fills the node of a cage that has just been added to it.
    void BuildView();
    void Wear(int skinIndex) override;
    /// `skin` is that of the mine's ore.
    void SetOre(std::string_view skin);

    void CheckStartWork();
    bool IsCollecting() const { return inAnimation; }
    /// Empties the cage.
    double TakeLoad();

protected:
    void Awake() override;
    void Start() override;

private:
    vosk::ElevatorModel& ElevatorModel() const;
    CorridorLevelController& CurrentTierCorridor() const;
    void OnTap() override;

    // The trip, in its order.
    void StartCollecting();
    void GoToNextCorridor();
    void Collect();
    void OnCollectEachCorridor();
    void MoveBackToTop();
    void TransferToElevatorHouse();
    void OnCompleteCollecting();
    /// Sets the operator and the bar going for that load, and gives the seconds it takes.
    float StartHandling(double cash);

    void LateUpdate() override;
    void SetResourceBg();
    void StartResourceToElevatorAnimation();
    void StopResourceToElevator();

    double cashFromCurrentTier = 0;
    int wornSkin_ = -1;  ///< None until the first is put on.
    Vec2 top_;
    std::array<const Sprite*, 3> heaps_{};  ///< From the smallest.
    Tween ResourceToElevatorTweener;
};

}  // namespace vosk
