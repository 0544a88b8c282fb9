/*
 * Runs the timed unlock of a rock that bars the way in the mine: the player pays cash, waits, and
 * then breaks it. State, start time and ad counters live in the current mine's save, while
 * duration and price are worked out again from ShowLock's arguments and the skill bonuses.
 * ShowLock must therefore come first, as it leads through UpdateData to LoadMileStoneData, which
 * resumes a saved wait or finish. From there taps and Update move the state from Init to waiting
 * to finished, and breaking the rock returns it to Init. A start time of 0 means that no wait is
 * running.
 */
#include "mine/barrier/mile_stone_lock_controller.h"

#include <algorithm>
#include <cmath>

#include "data/constants/analytic_event.h"
#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "engine/world/sprite_renderer.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "model/skill_bonuses.h"
#include "services/ads/ad_button_controller.h"
#include "services/notifications/local_notification_controller.h"
#include "shell/analytics.h"
#include "shell/dialogs/dialog_confirm_purchase.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/sprite_button_controller.h"

namespace vosk {
namespace {

/// A video takes half an hour off the wait.
constexpr Ticks VideoTicks = 18'000'000'000;
// Being below 1, the exponent makes a long wait cheaper per second: twice the time costs about
// 1.73 times as much, before rounding and limits.
constexpr float SkipExponent = 0.79F;
constexpr double SkipFactor = 0.09;
constexpr double LeastSkipPrice = 10;
constexpr double MostSkipPrice = 10000;
constexpr float TutorialDelay = 1;
constexpr Vec2 TutorialLift{0, 80};

void PointAtBreak(TutorialType step, SpriteButtonController& button) {
    TutorialController& tutorial = Tutorial();
    tutorial.RemoveTutorial(step, true);
    tutorial.CreateTutorial(step, button.GetNode(), false, 1, false, 1, TutorialLift, false);
}

}  // namespace

// The saved state, in the current mine.

MileStoneLockController::UnlockState MileStoneLockController::State() const {
    // Read from the save on each call, with no copy kept here, so a change made through SetState
    // is seen at once by every later check.
    return UnlockState{MineController().MineSavegame().MileStoneUnlockState};
}

void MileStoneLockController::SetState(UnlockState state) const {
    MineController().MineSavegame().MileStoneUnlockState = static_cast<int>(state);
}

Ticks MileStoneLockController::MileStoneStartTime() const {
    return MineController().MineSavegame().MileStoneStartTime;
}

void MileStoneLockController::SetMileStoneStartTime(Ticks start) const {
    MineController().MineSavegame().MileStoneStartTime = start;
}

int MileStoneLockController::CurrentAdCount() const {
    return MineController().MineSavegame().AdMileStoneCount;
}

void MileStoneLockController::SetCurrentAdCount(int count) const {
    MineController().MineSavegame().AdMileStoneCount = count;
    // The ad button holds its own copy of the count, so both are written together; the end time
    // below is handled the same way.
    AdButtonController->CurrentAdCount = count;
}

Ticks MileStoneLockController::CurrentAdEndTime() const {
    return MineController().MineSavegame().AdMileStoneEndTime;
}

void MileStoneLockController::SetCurrentAdEndTime(Ticks end) const {
    MineController().MineSavegame().AdMileStoneEndTime = end;
    AdButtonController->CurrentAdEndTime = end;
}

// Its life.

void MileStoneLockController::Awake() {
    BaseMineController::Awake();
    AdButtonController->MaxAdAvailable = MISC_PARAMS::AD_MILESTONE_MAX;
    AdButtonController->AdCooldownTime = MISC_PARAMS::AD_MILESTONE_COOLDOWN;
    // Writing back what was just read looks idle, but the setters also hand the saved values to
    // the ad button. OnAdChange carries later changes the other way, from the button into the
    // save.
    SetCurrentAdCount(CurrentAdCount());
    SetCurrentAdEndTime(CurrentAdEndTime());
    AdButtonController->OnAdChange = [this] {
        SetCurrentAdCount(AdButtonController->CurrentAdCount);
        SetCurrentAdEndTime(AdButtonController->CurrentAdEndTime);
    };
}

void MileStoneLockController::Start() {
    BaseMineController::Start();
    ButtonBreak->OnClickCallback = [this] { OnClickBreak(); };
    ButtonWatchAd->OnClickCallback = [this] { OnClickWatchAd(); };
    ButtonUseSuperCash->OnClickCallback = [this] { OnClickUseSuperCash(); };
    // Both prices are coloured by what the player can afford, so they are checked again when a
    // balance changes. Each check returns at once unless the lock is in the state that its price
    // belongs to.
    Game().OnMineCashChangeCallback.Add(*this, [this] { CheckUpgradable(); });
    Game().OnMineSuperCashChangeCallback.Add(*this, [this] { CheckSuperUpgradable(); });
    UnlockCost->SetCoinType(CurrentCoinType());
}

void MileStoneLockController::ShowLock(int durationHour, double cost) {
    initDuration = static_cast<float>(durationHour) * 3600;
    initCost = cost;
    UpdateData();
}

// Draws the lock as if untouched, whatever its state, and then lets LoadMileStoneData lay the
// saved state over it.
void MileStoneLockController::UpdateData() {
    const UnlockState saved = State();
    // CheckUpgradable does nothing outside Init, so the state is set to Init for the drawing. The
    // saved one must be back before LoadMileStoneData, which switches on it.
    SetState(UnlockState::Init);
    GetNode().SetActive(true);
    CostText->SetText(DATA_TEXT::UNLOCK_COST_TEXT);
    SetLock(true);
    ShowInitGroup(true);

    const SkillBonuses& skills = Skills();
    // The bonuses are percentages: 8 hours are 28800 seconds, and a reduction of 25 leaves 21600.
    // Starting from initDuration and initCost each time keeps repeated calls from compounding the
    // reduction.
    duration = initDuration * static_cast<float>(1 - skills.RockUnlockDurationReduction / 100);
    TimeText->SetText(
        Format(DATA_TEXT::UNLOCK_TIME_TEXT, NumberFormatter::FormatTimeString(static_cast<std::int64_t>(duration))));
    UnlockCost->SetCoinType(CurrentCoinType());
    UnlockCost->Cash = initCost * (1 - skills.RockUnlockCostReduction / 100);
    UnlockCost->SetMoney(UnlockCost->Cash);
    CheckUpgradable();

    SetState(saved);
    LoadMileStoneData();
}

void MileStoneLockController::LoadMileStoneData() {
    switch (State()) {
        case UnlockState::UnlockFinished: UnlockFinished(); break;
        case UnlockState::WatingForUnlock: StartWaitUnlock(true); break;
        // UpdateData has already drawn this state.
        case UnlockState::Init: break;
    }
}

void MileStoneLockController::CheckUpgradable() {
    if (State() != UnlockState::Init) return;
    const bool affordable = UnlockCost->Cash <= Data().Cash();
    const Color color = affordable ? colors::White : Color::Rgb(0xFF5A4E);
    CostText->SetColor(color);
    UnlockCost->SetMoneyColor(affordable);
    if (GetNode().IsActive() && Prefs().GetInt(CONST::FIRST_MILE_STONE_UNLOCK) == 0 && affordable) {
        // Stored before the delay, so that further cash changes within that second don't start the
        // hint again. While the rock is inactive the flag stays unset, and the hint is kept for
        // later.
        Prefs().SetInt(CONST::FIRST_MILE_STONE_UNLOCK, 1);
        Delay(TutorialDelay, [this] { ShowTutUnbreakMileStone(); });
    }
}

void MileStoneLockController::ShowTutUnbreakMileStone() {
    PointAtBreak(TutorialType::ButtonBreakStone, *ButtonBreak);
}

void MileStoneLockController::CheckSuperUpgradable() {
    if (State() != UnlockState::WatingForUnlock) return;
    SuperCashWaitCost->SetMoneyColor(SuperCashWaitCost->Cash <= Data().SuperCash());
}

// Taps.

void MileStoneLockController::OnClickBreak() {
    switch (State()) {
        case UnlockState::UnlockFinished:
            GetNode().SetActive(false);
            // Back to Init, so that the next lock shown in this mine starts from its price and not
            // as already finished.
            SetState(UnlockState::Init);
            PlaySound(DATA_RESOURCES::AUDIO::EFFECT_PHADA);
            MineController().CorridorController->UnlockCompleteAnimation();
            break;
        case UnlockState::WatingForUnlock: ShowToast(DATA_TEXT::WAITING_FOR_UNLOCK); break;
        case UnlockState::Init:
            // The wait starts only if the payment succeeds; otherwise the state stays Init and the
            // player can tap again.
            if (UseCash(UnlockCost->Cash)) StartWaitUnlock(false);
            break;
    }
    Tutorial().RemoveTutorial(TutorialType::ButtonBreakStone, false);
    Tutorial().RemoveTutorial(TutorialType::ButtonBreakStoneFinish, false);
}

void MileStoneLockController::StartWaitUnlock(bool isLoad) {
    SetState(UnlockState::WatingForUnlock);
    // On loading, the saved start is kept, so time that passed since then counts towards the wait.
    // It is set before ScheduleNotice, which reads it.
    if (!isLoad) SetMileStoneStartTime(Now());
    ShowInitGroup(false);
    ScheduleNotice();
}

void MileStoneLockController::ScheduleNotice() const {
    if (MileStoneStartTime() == 0) return;
    Game().LocalNotificationController->ScheduleBreakRock(MileStoneStartTime(), duration);
}

void MileStoneLockController::OnClickWatchAd() {
    Analytics().LogEvent(ANALYTIC_EVENT::WATCH_AD, "type", "break_rock");
    if (MileStoneStartTime() == 0) return;
    // Moving the start back shortens what Update finds left: 6600 seconds become 4800. With less
    // than 1800 left the result is zero or below, and the next Update finishes the wait. The
    // notice is scheduled again because the end has moved.
    SetMileStoneStartTime(MileStoneStartTime() - VideoTicks);
    ScheduleNotice();
}

void MileStoneLockController::OnClickUseSuperCash() {
    // Taken once at the tap, because Update keeps lowering Cash while the dialog is open; a later
    // confirmation uses this same amount.
    const double price = SuperCashWaitCost->Cash;
    UseSuperCash(price, SpendSuperCashType::UnlockTierRock, [this] { UnlockFinished(); });
    // The wait may end while the player is being asked; a confirmation after that has nothing left to pay for.
    DialogConfirmPurchase& confirm = Dialogs().DialogConfirmPurchase();
    if (!confirm.isShowing()) return;
    confirm.OnClickConfirm = Guarded(*this, [this, price] {
        if (State() != UnlockState::WatingForUnlock) return;
        UseSuperCash(price, SpendSuperCashType::None, [this] { UnlockFinished(); });
    });
}

// Reached when time runs out, when super cash is paid, and when a finished lock is loaded, so it
// must bear being run again.
void MileStoneLockController::UnlockFinished() {
    SetState(UnlockState::UnlockFinished);
    // This stops Update, which would otherwise call this method again each time it runs.
    SetMileStoneStartTime(0);
    SetCurrentAdCount(0);
    SetCurrentAdEndTime(0);
    SetLock(false);
    ShowInitGroup(true);
    if (GetNode().IsActive() && Prefs().GetInt(CONST::FIRST_MILE_STONE_UNLOCK_FINISH) == 0) {
        Prefs().SetInt(CONST::FIRST_MILE_STONE_UNLOCK_FINISH, 1);
        PointAtBreak(TutorialType::ButtonBreakStoneFinish, *ButtonBreak);
    }
}

void MileStoneLockController::SetLock(bool isLock) {
    CostText->GetNode().SetActive(isLock);
    TimeText->GetNode().SetActive(isLock);
    UnlockCost->GetNode().SetActive(isLock);
    UnlockedText->GetNode().SetActive(!isLock);
}

void MileStoneLockController::ShowInitGroup(bool show) {
    InitGroup->SetActive(show);
    WaitGroup->SetActive(!show);
}

// The wait.

double MileStoneLockController::SkipPrice(float remainingSeconds) {
    // For 3600 seconds the power is about 644.9, times 0.09 is 58.04, so the price is 58. For 60
    // seconds the formula gives 2, which the lower limit raises to 10.
    const double price =
        std::floor(std::pow(static_cast<double>(remainingSeconds), static_cast<double>(SkipExponent)) * SkipFactor);
    return std::clamp(price, LeastSkipPrice, MostSkipPrice);
}

void MileStoneLockController::Update() {
    if (MileStoneStartTime() == 0) return;
    // Worked out from the saved start rather than counted down, so a moved start takes effect at
    // the next call.
    const float remaining = duration - static_cast<float>(SecondsOf(Now() - MileStoneStartTime()));
    if (remaining <= 0) {
        UnlockFinished();
        return;
    }
    TimeRunText->SetText(NumberFormatter::FormatTimeString(static_cast<std::int64_t>(remaining), true));
    SetTimeBar(remaining / duration);
    SuperCashWaitCost->Cash = SkipPrice(remaining);
    SuperCashWaitCost->SetMoney(SuperCashWaitCost->Cash);
    CheckSuperUpgradable();
}

// The full width is read on the first call, before anything here has resized the bar; later shares
// are taken of that width and not of the shrunken one. With 5400 of 21600 seconds left, the fill
// is a quarter as wide.
void MileStoneLockController::SetTimeBar(float share) {
    // The fill's pivot is its left end, so it shrinks towards it by its width alone.
    if (originalTimeBarWidth == 0) originalTimeBarWidth = TimeBarFill->Size().x;
    // A clock set back leaves more than the whole wait; the bar stays within its frame.
    TimeBarFill->SetSize({std::min(share, 1.0F) * originalTimeBarWidth, TimeBarFill->Size().y});
}

}  // namespace vosk
