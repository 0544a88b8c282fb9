#pragma once

#include "mine/crew.h"
#include "mine/station.h"

namespace vosk {

class AnimationSprite;
class CoinButtonController;
class CoinController;
class CorridorController;
class CorridorManagerController;
class CorridorModel;
class CorridorWorkerController;
class ProgressBarController;

/// One shaft: two buy buttons at first, then a gallery whose miners fill a box for the elevator.
class CorridorLevelController : public Station {
public:
    vosk::CorridorManagerController* CorridorManagerController = nullptr;
    vosk::CoinController* CoinController = nullptr;  ///< What the box holds.
    vosk::ProgressBarController* ProgressBarController = nullptr;
    Node* CorridorWorkerControllersGroup = nullptr;
    AnimationSprite* MineLevel = nullptr;
    AnimationSprite* CandleLevel1 = nullptr;
    AnimationSprite* CandleLevel2 = nullptr;
    AnimationSprite* CorridorBox = nullptr;
    SpriteRenderer* CorridorBoxResource = nullptr;
    Node* CorridorFinalTransform = nullptr;
    Text* TierLevelText = nullptr;
    SpriteRenderer* SandRenderer = nullptr;  ///< The rock face, which draws back as the level rises.
    SpriteRenderer* ElevatorPart = nullptr;
    SpriteRenderer* RockLayer = nullptr;
    SpriteRenderer* Stratum = nullptr;  ///< What this depth's rock holds, over the band; none near the surface.
    Node* InitGroup = nullptr;
    Node* MineGroup = nullptr;
    Node* UIGroup = nullptr;
    CoinButtonController* ButtonNewShaft = nullptr;
    CoinButtonController* ButtonNewShaftSuperCash = nullptr;

    vosk::CorridorController* CorridorController = nullptr;
    vosk::CorridorModel* CorridorModel = nullptr;  ///< The scene's mine model owns it.
    Crew<CorridorWorkerController> CorridorWorkerControllers;

    static void BuildView(Node& root);
    void Init(int tier);

    int Tier() const;
    /// It shows as bought.
    bool IsActiveMine() const { return MineGroup->IsActiveSelf(); }
    StationModel& Model() const override;
    BaseManagerController& Seat() const override;

    /// Opens the shaft that was paid for.
    void InitNewShaft();
    void SetLevel(int level) override;
    void CheckUpgradable() override;
    /// Gives the player the rest of the mine: the other two level signs and the second shaft.
    void CompleteTutorial();
    bool CheckToTutWorkerCorridor();

    // The crew and its box.
    void SetSkinWorker() override;
    void StartAllWorkers() override;
    void CheckStartWork();
    void RunProgressBar(float duration);
    /// At most once in a few seconds.
    void ChangeSandSprite();
    void OnWorkerComplete(CorridorWorkerController& worker, double cash);
    /// Tips the box for as long as the cage loads.
    void ElevatorStartCollect(float duration);
    void TakeFromBox(double cash);

protected:
    void Awake() override;
    void Start() override;

private:
    int& SavedLevel() const override;
    std::shared_ptr<ManagerSavegame> SavedManager() const override;
    BaseDialog& UpgradeDialog() const override;

    void SetShaftActive(bool active);
    void ShowNewShaft();
    void CheckFirstShaftHints();

    // Buying.
    void OnClickNewShaft();
    void OnClickNewShaftSuperCash();
    void BuyNewShaftSuccess();
    void CheckButtonCash();
    void CheckButtonSuperCash();

    void AddWorker();
    void SetWorkerCorridorLength();
    void UpdateCorridorLength();

    // Looks.
    void InitSandByTier();
    void OnLevelUpChangeSkin();

    float workerDelayTime = 0;  ///< Keeps the crews of a loaded mine out of step with each other.
    double lastTime = 0;        ///< Real time at which the sand last changed.
    float SandStartX = 0;
    Vec2 originalCandle1Position;
    Tween boxTilt_;
    // Each buy button has been affordable once.
    bool tutNewShaft2 = false;
    bool tutNewShaft5 = false;
};

}  // namespace vosk
