#pragma once

#include "data/ordered_map.h"
#include "shell/base_controller.h"

namespace vosk {

/// The running income boosts: a mine's ad boost, the boost items that run on every mine, and the permanent double
/// income. Its figures are recomputed from the save each frame, and it banks what the boosts earned while the mine
/// stood idle.
class BoostController : public BaseController {
public:
    bool IsInAdBoostTime = false;
    Ticks CurrentAdRemainTime = 0;
    /// The sum of the running items' multipliers; 1 while none runs.
    double CurrentItemBoostFactor = 1;
    /// The least time left among the running items; 0 while none runs.
    Ticks CurrentItemRemainTime = 0;
    /// By multiplier, in the order of the save.
    OrderedMap<double, Ticks> BoostItemRemainTime;

    double CurrentAdBoostFactor() const;
    /// The permanent double income, which every player owns.
    static double CurrentIAPItemBoostFactor() { return 2; }
    /// What every delivery is multiplied by.
    double TotalBoostFactor() const;
    bool HaveBoost() const { return TotalBoostFactor() - 1 > 0; }
    /// The shorter of the two times left, where 0 counts as none.
    Ticks MinRemainTime() const;
    /// Seconds that one video adds, and how far ahead of now the ad boost may reach.
    static double AdBoostx2SingleDuration();
    static double AdBoostx2MaxDuration();

    /// One video's worth on the mine at that place of the mine list, from now when its boost has run out.
    static void MineAdBoostx2(int mineOrder);
    /// Banks the boosts' share of the current mine's time away into its `IdleBonusCashGain`. Each frame only ended
    /// boosts are banked; for the idle-cash dialog (`checkExpireItemOnly` false) running ones too, up to now.
    void CalculateIdleCashBonus(bool checkExpireItemOnly);

private:
    void Update() override;
    void CalculateAdBoostFactor();
    void CalculateItemBoostFactor();
};

}  // namespace vosk
