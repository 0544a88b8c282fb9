/*
 * Keeps a station's manager seat in one of three skill states and moves it from Ready to Active to
 * Cooldown and back. The one clock is `TimeActiveSkill` in the save: `SetActiveEffect` stamps it,
 * and `Update` works out the time left from it rather than counting down. Seating runs from
 * `LoadManagerSavegame` through `SetManagerParam` and `SetActiveManager`, in that order, because
 * the later steps read the row and the save set by the earlier ones. Subclasses supply the
 * station, the save slot and the dialog.
 */
#include "mine/managers/base_manager_controller.h"
#include "data/constants/analytic_event.h"
#include "data/constants/animation.h"

#include "data/data_utils.h"
#include "data/save/mine_savegame.h"
#include "engine/render/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/world/sprite_renderer.h"
#include "mine/mine_controller.h"
#include "mine/station.h"
#include "mine/station_dialogs.h"
#include "mine/station_hints.h"
#include "model/skill_bonuses.h"
#include "model/stations/station_model.h"
#include "shell/analytics.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/widgets/sprite_button_controller.h"

namespace vosk {
namespace {

constexpr Color CoolingDown{0.6F, 0.6F, 0.6F, 1};

}  // namespace

// `BuildView` must have run by now, because it sets `EffectButton`.
void BaseManagerController::Start() {
    CharacterControllerSekeleton::Start();
    EffectButton->OnClickCallback = [this] { ClickStartEffect(); };
}

// The boost is a percentage: 60 seconds with a boost of 50 become 90.
double BaseManagerController::ActiveTime() const {
    if (!ManagerParam) return 0;
    return ManagerParam->ActiveTime * (1 + Skills().ManagerEffectDurationBoost.at(ManagerArea()) / 100);
}

// Here the percentage shortens: 300 seconds with a boost of 20 become 240.
double BaseManagerController::CooldownTime() const {
    if (!ManagerParam) return 0;
    return ManagerParam->Cooldown * (1 - Skills().ManagerCooldownBoost.at(ManagerArea()) / 100);
}

void BaseManagerController::LoadManagerSavegame(std::shared_ptr<vosk::ManagerSavegame> managerSavegame) {
    ManagerSavegame = std::move(managerSavegame);
    // Read first, because `SetActiveManager` enters Ready, which writes 0 over the saved instant.
    const Ticks activated = ManagerSavegame->TimeActiveSkill;
    SetManagerParam(Data().ManagerParams.At(ManagerSavegame->ManagerID));
    SetActiveManager(false);
    if (activated == 0) return;
    const double elapsed = SecondsOf(Now() - activated);
    if (elapsed <= ActiveTime()) {
        // Entering Active stamps the present moment, which the last line of this method undoes. If
        // both spans are over, the seat stays Ready and the next `Update` clears the restored
        // instant.
        SetActiveEffect(EffectState::Active);
    } else if (elapsed <= ActiveTime() + CooldownTime()) {
        SetActiveEffect(EffectState::Cooldown);
    }
    // The skill counts from when it was used, not from now.
    ManagerSavegame->TimeActiveSkill = activated;
}

// Keeps a pointer to the row, so the table must outlive the seating. `ManagerSavegame` must
// already be set, and `ManagerParam` comes before the skin because `RarityIndex` reads it.
void BaseManagerController::SetManagerParam(const ManagerEntity::Param& param) {
    ManagerParam = &param;
    ManagerSavegame->ManagerID = param.ManagerID;
    skeletonAnimation().SetSkin(ANIMATION::MANAGER_SKIN.at(RarityIndex()));
    EffectButton->GetNode().GetInChildren<SpriteRenderer>()->SetSprite(
        DataUtils::GetSpriteEffect(param.EffectID, true));
    // Last, since the subclasses pass on `ManagerSavegame` or its `BuyOrder`.
    SaveSeat();
}

void BaseManagerController::SetActiveManager(bool empty) {
    // Set before `SetActiveEffect`, which uses it to leave the save and the figure alone when the
    // seat is empty.
    isEmpty = empty;
    EmptyManager->SetActive(empty);
    AnimateManager->SetActive(!empty);
    // Ends the previous manager's `ManagerAnimate`, so that a replacement does not leave two loops
    // driving one figure.
    StopAllRoutines();
    if (empty) {
        ManagerSavegame = nullptr;
        ManagerParam = nullptr;
        SetActiveEffect(EffectState::Ready);
    } else {
        SetActiveEffect(EffectState::Ready);
        GetNode().SetActive(true);
        StartRoutine(ManagerAnimate());
    }
    Station& station = GetStation();
    if (!empty) station.StartAllWorkers();
    // The model must know whether the seat is taken before the idle cash is worked out again.
    station.Model().isManagerActive = !empty;
    MineController().UpdateIdleCash();
}

void BaseManagerController::SetActiveEffect(vosk::EffectState effectState) {
    EffectState = effectState;
    EffectButton->GetNode().SetActive(effectState == EffectState::Ready && !isEmpty);
    EffectTime->GetNode().SetActive(effectState != EffectState::Ready && !isEmpty);
    // No time left is ever -1, so the next `SetTimeText` writes its text even if the seconds match
    // the old ones.
    shownSeconds_ = -1;
    if (!isEmpty) {
        SkeletonAnimation& figure = skeletonAnimation();
        const bool active = effectState == EffectState::Active;
        figure.SetAnimation(active ? ANIMATION::MANAGER_AURA_WAVE.at(RarityIndex()) : ANIMATION::MANAGER_IDLE, true);
        figure.SetColor(effectState == EffectState::Cooldown ? CoolingDown : colors::White);
        switch (effectState) {
            case EffectState::Active:
                // Only Active stamps the clock. Cooldown keeps the same instant, since its time is
                // counted from the end of the active span.
                ManagerSavegame->TimeActiveSkill = Now();
                SetTimeText(ActiveTime());
                break;
            case EffectState::Cooldown: SetTimeText(CooldownTime()); break;
            case EffectState::Ready: ManagerSavegame->TimeActiveSkill = 0; break;
        }
    }
    if (effectState == EffectState::Active) {
        GetStation().OnActiveManager();
    } else {
        // Runs on entry to Ready as well as Cooldown, so also while a manager is being seated or
        // the seat emptied.
        GetStation().OnDeactiveManager();
    }
}

void BaseManagerController::SetTimeText(double time) {
    // Drops the fraction, so 59.9 shows as 59, and the text is rebuilt about once a second instead
    // of on each update.
    const auto seconds = static_cast<std::int64_t>(time);
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    EffectTime->SetText(NumberFormatter::FormatTimeString(seconds));
}

void BaseManagerController::Update() {
    if (!ManagerSavegame || ManagerSavegame->TimeActiveSkill == 0) return;
    const double elapsed = SecondsOf(Now() - ManagerSavegame->TimeActiveSkill);
    switch (EffectState) {
        // Happens after loading a skill whose active time and cooldown both ran out.
        case EffectState::Ready: ManagerSavegame->TimeActiveSkill = 0; break;
        case EffectState::Active: {
            const double remaining = ActiveTime() - elapsed;
            if (remaining >= 0) {
                SetTimeText(remaining);
            } else {
                SetActiveEffect(EffectState::Cooldown);
            }
            break;
        }
        case EffectState::Cooldown: {
            // With 60 active and 300 cooldown seconds, 100 seconds after the tap leave 300 - (100
            // - 60) = 260.
            const double remaining = CooldownTime() - (elapsed - ActiveTime());
            if (remaining >= 0) {
                SetTimeText(remaining);
            } else {
                SetActiveEffect(EffectState::Ready);
            }
            break;
        }
    }
}

void BaseManagerController::ClickStartEffect() {
    Tutorial().RemoveTutorial(SkillStep(), false);
    Analytics().LogEvent(ANALYTIC_EVENT::ACTIVE_MANAGER_SKILL);
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_ACTIVE_SKILL);
    OnStartEffect();
}

// Starts the full active time from now, whatever state the seat was in. The cards are reloaded
// afterwards so that they read the new state, and either may be absent.
void BaseManagerController::OnStartEffect() {
    SetActiveEffect(EffectState::Active);
    if (vosk::DialogManagerItem* card = DialogManagerItem) Use<StationDialogs>().Reload(*card);
    if (vosk::DialogManagerItem* card = DialogMineOverviewItem) Use<StationDialogs>().Reload(*card);
    Game().InvokeOnCashChangeCallback();
}

Routine BaseManagerController::ManagerAnimate() {
    while (true) {
        const Seconds pause{static_cast<double>(Rng().Int(3, 5))};
        co_await pause;
        // The seat may have been emptied during the pause, and `RarityIndex` needs a
        // `ManagerParam`.
        if (isEmpty) co_return;
        SkeletonAnimation& figure = skeletonAnimation();
        if (EffectState == EffectState::Active) {
            figure.SetAnimation(ANIMATION::MANAGER_AURA_WAVE.at(RarityIndex()), false);
            figure.AddAnimation(ANIMATION::MANAGER_AURA_IDLE.at(RarityIndex()), true);
        } else {
            figure.SetAnimation(ANIMATION::MANAGER_WAVE, false);
            figure.AddAnimation(ANIMATION::MANAGER_IDLE, true);
        }
    }
}

// The hint goes even when the press slid off the seat, but the dialog then stays closed.
void BaseManagerController::OnPointerUp(const PointerEvent&) {
    Tutorial().RemoveTutorial(TutorialType::HireManager, true);
    if (CheckClickCanvas() || isExit) return;
    ManagerDialog().OnShow();
}

}  // namespace vosk
