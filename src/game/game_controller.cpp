/*
 * Runs what has to go on across scenes: the autosave, the touch ripple, the notices left behind
 * when the player goes, the welcome on return, and the reset. Awake hooks up the scene events and
 * starts the save routine, and Start then opens the loading scene. Pausing in the mine and
 * quitting both end in ScheduleNotification, which also saves; coming back to the mine ends in
 * WelcomeBack. The Invoke methods at the end pass changes of the player's goods on to the
 * listeners.
 */
#include "shell/game_controller.h"

#include <cmath>

#include "data/constants/scene.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_time.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "mine/mine_controller.h"
#include "services/notifications/local_notification_controller.h"
#include "services/server/api_helper.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/dialogs/dialog_notice.h"
#include "shell/game.h"
#include "shell/startup/loading_controller.h"
#include "shell/story/ui_story_controller.h"
#include "shell/widgets/toast_controller.h"

namespace vosk {
namespace {

constexpr int FrameRate = 60;
constexpr double AutosaveSeconds = 10;
constexpr Ticks DailyReminderTime = 9 * TicksPerHour;
constexpr double ShortestNoticeSeconds = 60;
constexpr float RippleSeconds = 0.3F;

Ref<GameController> instance;

}  // namespace

GameController* GameController::Instance() {
    return instance;
}

void GameController::Awake() {
    instance = this;
    Use<Device>().SetFrameRate(FrameRate);
    CreateMineModel();
    UpdateStatIncreaseModel();
    OnWorkshopChangeCallback.Add(*this, [this] { UpdateStatIncreaseModel(); });
    Scenes().Loaded.Add(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    Scenes().Unloaded.Add(*this, [this](const std::string& scene) { OnSceneUnloaded(scene); });
    StartRoutine(Savegame());
    Log("UseCutScene: {}", Save().UseCutScene ? "True" : "False");
}

void GameController::Start() {
    Use<Device>().KeepScreenAwake();
    // Has to come before the load, which would otherwise take this node away with the old scene.
    Scenes().KeepAcrossLoads(GetNode());
    Scenes().Load(SCENE::LOAD);
}

void GameController::Update() {
    if (Inputs().KeyWentDown(Key::Escape)) DialogController->HandleBackButton();
    if (Inputs().PointerWentDown()) HandleTouchScreen();
}

void GameController::HandleTouchScreen() {
    Node& ripple = tap->GetNode();
    ripple.SetScale(1);
    ripple.SetActive(true);
    ripple.SetPosition(Inputs().PointerPosition());
    Animate(ripple).Scale(2, RippleSeconds);
    // The fades run one after the other, 0.003 s to 0.75 and then 0.3 s to 0.1, so the ripple is
    // switched off just after it has grown to double size.
    NewSequence()
        .Append(Animate(*tap).Fade(0.75F, 0.003F))
        .Append(Animate(*tap).Fade(0.1F, RippleSeconds))
        .OnComplete([&ripple] { ripple.SetActive(false); });
}

void GameController::OnSceneLoaded(const std::string& scene) {
    // The first two scenes leave the camera as it is. Of the others only the mine turns it on, and
    // unloading the world map turns it on again.
    if (scene != SCENE::INIT && scene != SCENE::LOAD) ShowMineCamera(scene == SCENE::MINE);
    if (scene == SCENE::MINE && Data().SavegameDamage.kind != StoredDamage::Kind::None) StartRoutine(TellOfDamage());
}

/// Once, when the player first sees the game that the start kept: after the story of a new game, which would cover it.
Routine GameController::TellOfDamage() {
    // Taking the record out clears it, so a later load of the mine does not tell of the same
    // damage again.
    const StoredDamage damage = std::exchange(Data().SavegameDamage, {});
    co_await NextFrame{};
    while (uiStoryController->GetNode().IsActiveSelf()) co_await NextFrame{};
    // Two things choose the text: whether the save was mended or replaced, and which copy served.
    // A save that could not be read, with a copyAge of 0, says that the game went back to the copy
    // made at the last start.
    const bool mended = damage.kind == StoredDamage::Kind::Mended;
    std::string text;
    if (damage.copyAge == StoredDamage::NoCopy) {
        text = mended ? "A few values in your saved game were damaged, and have been reset. Everything else is as you "
                        "left it."
                      : "Your saved game was damaged and could not be read, and there was no sound copy of it, so a "
                        "new game has begun. The damaged save is kept in your profile.";
    } else {
        const char* const copy = damage.copyAge == 0 ? "the copy made when you last started the game"
                                                     : "a copy made on an earlier day of play";
        text = mended ? fmt::format(
                            "A few values in your saved game were damaged. They were taken from {}; "
                            "everything else is as you left it.",
                            copy)
                      : fmt::format(
                            "Your saved game was damaged and could not be read, so the game went back to {}. "
                            "What you did since then is lost; the damaged save is kept in your profile.",
                            copy);
    }
    DialogController->DialogNotice().OnShow("Saved Game Damaged", std::move(text));
}

void GameController::OnSceneUnloaded(const std::string& scene) {
    if (scene == SCENE::WORLDMAP) ShowMineCamera(true);
}

void GameController::ShowMineCamera(bool shown) {
    // MineController may not be there yet when a scene loads, and then there is no camera to
    // switch.
    if (MineController) MineController->MainCamera->GetNode().SetActive(shown);
}

// The boot writes the save it loaded when the game clock stands at zero, and the autosaves keep to whole periods of
// that clock. So no play goes unsaved for longer than a period, however late in the boot this controller wakes, and
// after a reset too.
Routine GameController::Savegame() {
    while (true) {
        const double now = Time().game;
        // At 23 s two periods are over, so the wait is 7 s, up to 30. Waking a hair before 30,
        // within the tolerance, counts as 30 and waits for 40; without the tolerance a second save
        // would follow almost at once.
        const double periods = std::floor((now + FrameTime::Tolerance) / AutosaveSeconds);
        co_await Seconds{(periods + 1) * AutosaveSeconds - now};
        Data().Savegame();
    }
}

void GameController::StartLoading() {
    LoadingController->ToggleLoading(true);
}

void GameController::StopLoading() {
    LoadingController->ToggleLoading(false);
}

void GameController::OnApplicationPause(bool paused) {
    // Outside the mine a pause neither saves nor schedules here, and a return brings no welcome.
    // Quitting has no such condition.
    if (Scenes().ActiveScene() != SCENE::MINE) return;
    if (paused) {
        ScheduleNotification();
    } else {
        WelcomeBack();
    }
}

void GameController::OnApplicationQuit() {
    // Closing it is what pays its cash, which the save would otherwise lose.
    if (BaseDialog* idleCash = DialogController->FindOpen(DATA_RESOURCES::PREFAB::DIALOG_IDLE_CASH)) idleCash->OnHide();
    ScheduleNotification();
}

void GameController::ScheduleNotification() {
    // Stamped before the save, so that the save carries the moment at which the player left.
    Save().LastLoginTime = Now();
    Data().Savegame();
    APIHelper->SaveGameData();

    // The reminder comes at nine on the next calendar day: 10 hours after leaving at 23:00, but 32
    // hours after leaving at 01:00.
    LocalNotificationController->ScheduleLocalNotification(
        LocalNotificationType::DailyNotification, DateOf(Now()) + TicksPerDay + DailyReminderTime,
        Data().DailyRewardList.At(Save().DailyRewardCycleCount).ItemDescription());
    ScheduleNextShaftNotice();

    // Again, with the notices' ids, by which the next run cancels them.
    Data().Savegame();
}

void GameController::ScheduleNextShaftNotice() {
    // With no idle income the price would never be reached, and the division below would be by
    // zero.
    if (!MineController.Runs() || Data().IdleCash() == 0) return;
    const std::optional<double> price = MineController->NextShaftPrice();
    if (!price) return;

    // At a price of 10,000, with 4,000 in hand and 20 coming in a second, the notice is due in 300
    // seconds. Cash that already covers the price gives zero or less, which the lower limit drops
    // as well. The upper limit also keeps the cast to ticks in range.
    const double seconds = (*price - Data().Cash()) / Data().IdleCash();
    if (seconds <= ShortestNoticeSeconds || seconds > CONST::IDLE_MAX_SECONDS) return;
    LocalNotificationController->ScheduleLocalNotification(LocalNotificationType::EnoughOpenNewMineShaft,
                                                           Now() + static_cast<Ticks>(seconds * TicksPerSecond));
}

void GameController::WelcomeBack() {
    if (!MineController.Runs() || !MineController->CheckIdleTime()) return;
    // Comes before the Show calls, since it would otherwise hide the dialogs that they open.
    DialogController->HideAllButAwaited();
    MineController->ShowIdleCashGain();
    MineController->ShowRatePopup();
    MineController->ShowDailyGiftPopup();
    MineController->CheckDailyCashPurchased();
}

void GameController::DeleteDataAndReset() {
    ResetGame();
    Data().Wipe();
}

void GameController::ApplySavegameAndReset(SavegameData savegameData) {
    ResetGame();
    Data().Savegame(std::move(savegameData));
}

void GameController::ResetGame() {
    GetNode().Freeze();
    // The node is kept across loads, so loading INIT alone would not remove it.
    GetNode().Destroy();
    Scenes().Load(SCENE::INIT);
}

void GameController::InvokeOnCashChangeCallback() const {
    // The mine's listeners hear of cash and super cash before the global ones.
    OnMineCashChangeCallback.Invoke();
    OnGlobalCashChangeCallback.Invoke();
}

void GameController::InvokeOnSuperCashChangeCallback() const {
    OnMineSuperCashChangeCallback.Invoke();
    OnGlobalSuperCashChangeCallback.Invoke();
}

void GameController::InvokeOnItemChangeCallback() const {
    OnItemChangeCallback.Invoke();
}

void GameController::InvokeOnSkillpointChangeCallback() const {
    OnSkillpointChangeCallback.Invoke();
}

void GameController::InvokeOnWorkshopChangeCallback() const {
    // This list goes first because Awake put UpdateStatIncreaseModel on it, so the mine's
    // listeners find the stats already updated.
    OnWorkshopChangeCallback.Invoke();
    OnMineWorkshopChangeCallback.Invoke();
}

void GameController::InvokeOnChestChangeCallback() const {
    // As with the workshop, and unlike cash, the mine's listeners come second.
    OnChestChangeCallback.Invoke();
    OnMineChestChangeCallback.Invoke();
}

}  // namespace vosk
