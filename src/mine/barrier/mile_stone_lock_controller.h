#pragma once

#include "mine/base_mine_controller.h"

namespace vosk {

class AdButtonController;
class CoinController;
class SpriteButtonController;

/// The rock barrier below the deepest shaft, after every fifth one. The player pays to start breaking it, waits out
/// its time (shortened by videos, or skipped for super cash), and taps it open. The wait is kept in the mine's save, so
/// it runs on while the game is closed.
class MileStoneLockController : public BaseMineController {
public:
    enum class UnlockState { Init, WatingForUnlock, UnlockFinished };

    Node* InitGroup = nullptr;  ///< Before the wait, and after it.
    Node* WaitGroup = nullptr;
    Text* CostText = nullptr;
    Text* TimeText = nullptr;
    Text* TimeRunText = nullptr;
    Text* UnlockedText = nullptr;
    CoinController* UnlockCost = nullptr;         ///< Its `Cash` is the price in force.
    CoinController* SuperCashWaitCost = nullptr;  ///< The same, for skipping the rest.
    SpriteButtonController* ButtonBreak = nullptr;
    SpriteButtonController* ButtonWatchAd = nullptr;
    SpriteButtonController* ButtonUseSuperCash = nullptr;
    SpriteRenderer* TimeBarFill = nullptr;
    /// On `ButtonWatchAd`: the video comes first, and `OnClickWatchAd` is its reward.
    vosk::AdButtonController* AdButtonController = nullptr;

    static void BuildView(Node& root);

    /// Places the barrier that follows the shafts above it: so many hours, at that price before the laboratory's cuts.
    void ShowLock(int durationHour, double cost);
    /// Applies the laboratory's cuts again and restores the saved state.
    void UpdateData();

    UnlockState State() const;
    void SetState(UnlockState state) const;
    Ticks MileStoneStartTime() const;
    void SetMileStoneStartTime(Ticks start) const;
    int CurrentAdCount() const;
    void SetCurrentAdCount(int count) const;
    Ticks CurrentAdEndTime() const;
    void SetCurrentAdEndTime(Ticks end) const;

    /// The wait is over: the barrier can be opened. Also what paying super cash buys.
    void UnlockFinished();
    void CheckUpgradable();
    void CheckSuperUpgradable();

    void OnClickBreak();
    void OnClickWatchAd();
    void OnClickUseSuperCash();

    // Seconds, after the laboratory.
    float Duration() const { return duration; }
    /// The super cash that skips a wait with that many seconds left.
    static double SkipPrice(float remainingSeconds);

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;
    void LoadMileStoneData();
    void StartWaitUnlock(bool isLoad);
    void ScheduleNotice() const;
    void ShowTutUnbreakMileStone();
    void ShowTutFinished();
    void SetLock(bool isLock);
    void ShowInitGroup(bool show);
    void SetTimeBar(float share);

    float originalTimeBarWidth = 0;
    float initDuration = 0;
    float duration = 0;
    double initCost = 0;
};

}  // namespace vosk
