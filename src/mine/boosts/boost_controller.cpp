#include "mine/boosts/boost_controller.h"

#include <algorithm>
#include <vector>

#include "model/skill_bonuses.h"
#include "shell/game.h"

namespace vosk {
namespace {

/// Four and thirty-two hours, as they come out of single-precision tick counts.
constexpr double SingleDurationBase = 14399.9991808;
constexpr double MaxDurationBase = 115199.9934464;
constexpr double ShortestIdleSeconds = 60;
/// An ad boost that ended less than this long ago is still being played through, not come back to.
constexpr double AdEndedWhileAwaySeconds = 0.5;

}  // namespace

double BoostController::CurrentAdBoostFactor() const {
    return IsInAdBoostTime ? Skills().AdCurrentx2BoostFactor() : 1;
}

double BoostController::TotalBoostFactor() const {
    return CurrentAdBoostFactor() * CurrentItemBoostFactor * CurrentIAPItemBoostFactor();
}

Ticks BoostController::MinRemainTime() const {
    if (CurrentAdRemainTime == 0) return CurrentItemRemainTime;
    if (CurrentItemRemainTime == 0) return CurrentAdRemainTime;
    return std::min(CurrentAdRemainTime, CurrentItemRemainTime);
}

double BoostController::AdBoostx2SingleDuration() {
    return (1 + Skills().AdSingleBoostx2Duration / 100) * SingleDurationBase;
}

double BoostController::AdBoostx2MaxDuration() {
    return (1 + Skills().AdMaxBoostx2Duration / 100) * MaxDurationBase;
}

void BoostController::Update() {
    // Whatever ended while the game was away is banked before it is cleared.
    CalculateIdleCashBonus(true);
    CalculateAdBoostFactor();
    CalculateItemBoostFactor();
}

void BoostController::CalculateAdBoostFactor() {
    Ticks& end = Data().CurrentMineSavegame().MineBoostx2EndTime;
    if (end == 0) {
        CurrentAdRemainTime = 0;
        IsInAdBoostTime = false;
        return;
    }
    CurrentAdRemainTime = end - Now();
    IsInAdBoostTime = CurrentAdRemainTime > 0;
    if (!IsInAdBoostTime) end = 0;
}

void BoostController::CalculateItemBoostFactor() {
    auto& ends = Save().BoostMultipleEndTime;
    BoostItemRemainTime.Clear();
    CurrentItemBoostFactor = 0;
    CurrentItemRemainTime = 0;

    std::vector<double> multipliers;
    for (const auto& [multiplier, end] : ends) multipliers.push_back(multiplier);
    for (const double multiplier : multipliers) {
        const Ticks remaining = ends.At(multiplier) - Now();
        if (remaining > 0) {
            BoostItemRemainTime.Set(multiplier, remaining);
            if (CurrentItemRemainTime == 0 || CurrentItemRemainTime > remaining) CurrentItemRemainTime = remaining;
            CurrentItemBoostFactor += multiplier;
        } else {
            ends.Remove(multiplier);
            Save().BoostMultipleStartTime.Remove(multiplier);
        }
    }
    if (BoostItemRemainTime.IsEmpty()) {
        CurrentItemBoostFactor = 1;
        CurrentItemRemainTime = 0;
    }
}

void BoostController::MineAdBoostx2(int mineOrder) {
    Ticks& end = Save().Mines.at(mineOrder)->MineBoostx2EndTime;
    const Ticks now = Now();
    // A boost that has run out, here or in a mine that was not open, starts again from now.
    end = std::max(end, now);
    const auto single = static_cast<Ticks>(AdBoostx2SingleDuration()) * TicksPerSecond;
    const auto cap = static_cast<Ticks>(AdBoostx2MaxDuration()) * TicksPerSecond;
    end = std::min(end + single, now + cap);
}

void BoostController::CalculateIdleCashBonus(bool checkExpireItemOnly) {
    MineSavegame& mine = Data().CurrentMineSavegame();
    const Ticks now = Now();
    const Ticks last = mine.MineLastTimeVisit;
    if (SecondsOf(now - last) < ShortestIdleSeconds) return;

    const double rate = mine.IdleCash;
    const double owned = CurrentIAPItemBoostFactor();
    const Ticks adEnd = mine.MineBoostx2EndTime == 0 ? 0 : std::min(now, mine.MineBoostx2EndTime);
    Ticks previousEnd = 0;

    // Items lie end to end, the strongest first; inside the ad boost each counts once more.
    std::vector<std::pair<double, Ticks>> items(Save().BoostMultipleEndTime.begin(), Save().BoostMultipleEndTime.end());
    std::ranges::sort(items, std::greater{}, &std::pair<double, Ticks>::first);
    for (const auto& [multiplier, end] : items) {
        const Ticks start = Save().BoostMultipleStartTime.Get(multiplier, 0);
        const Ticks from = std::max({start, last, previousEnd});
        const Ticks to = std::min(end, now);
        previousEnd = to;
        const double total = SecondsOf(to - from);
        double doubled = 0;
        if (from < adEnd) doubled = adEnd < to ? SecondsOf(adEnd - from) : total;
        if (total > 0 && (end <= now || !checkExpireItemOnly)) {
            mine.IdleBonusCashGain += doubled * (2 * multiplier - 1) * owned * rate;
            mine.IdleBonusCashGain += (total - doubled) * (multiplier - 1) * owned * rate;
        }
    }

    // The ad boost's stretch after the last item counts at its plain factor of 2. Played through, it is banked only
    // once it has ended while the game was away.
    const bool adStretch = checkExpireItemOnly ? SecondsOf(now - adEnd) > AdEndedWhileAwaySeconds && previousEnd < adEnd
                                               : previousEnd < adEnd;
    if (!adStretch) return;
    const double seconds = SecondsOf(adEnd - std::max(last, previousEnd));
    if (seconds <= 0) return;
    Log("Remain X2: {}", seconds);
    mine.IdleBonusCashGain += seconds * rate;
}

}  // namespace vosk
