#pragma once

#include <memory>
#include <vector>

#include "model/economy_queries.h"
#include "shell/base_controller.h"

namespace vosk {

class AdsManager;
class AnalyticController;
class APIHelper;
class AudioController;
class BoostController;
class CashFlyEffect;
class ChestController;
class DialogController;
class ExpeditionController;
class FacebookHelper;
class IAPPackageController;
class LoadingController;
class LocalNotificationController;
class MineController;
class MineModel;
class SkillController;
class ToastController;
class TutorialController;
class UIStoryController;
class WorldMapController;
struct SavegameData;

/// The root of the running game. It lives from the scene "Init" until a reset, and owns the global controllers, the
/// mine models and the change listeners.
///
/// Every feature reaches it through `Game()`; its members name the controllers' types only, so following one needs
/// that controller's header, which only the folders at or above it can include. Its definitions, which build and wire
/// the controllers of every folder, are in `game/`.
class GameController : public BaseController {
public:
    // Its children, which live as long as it does.
    vosk::DialogController* DialogController = nullptr;
    vosk::BoostController* BoostController = nullptr;
    vosk::TutorialController* TutorialController = nullptr;
    vosk::AudioController* AudioController = nullptr;
    vosk::AdsManager* AdsManager = nullptr;
    vosk::FacebookHelper* FacebookHelper = nullptr;
    vosk::APIHelper* APIHelper = nullptr;
    vosk::AnalyticController* AnalyticController = nullptr;
    vosk::LoadingController* LoadingController = nullptr;
    vosk::ToastController* ToastController = nullptr;
    vosk::SkillController* SkillController = nullptr;
    vosk::ChestController* ChestController = nullptr;
    vosk::ExpeditionController* ExpeditionController = nullptr;
    vosk::IAPPackageController* IAPPackageController = nullptr;
    vosk::CashFlyEffect* CashFlyEffect = nullptr;
    vosk::LocalNotificationController* LocalNotificationController = nullptr;
    UIStoryController* uiStoryController = nullptr;
    Node* EffectLayer = nullptr;  ///< The canvas of popups, and of icons that fly to a counter on a dialog.
    Node* FlightLayer = nullptr;  ///< The canvas of icons that fly to a counter under the dialogs.
    Image* tap = nullptr;         ///< The touch ripple.

    // The roots of the open scenes, which register themselves. `Runs()` tells one that is not on its way out.
    Ref<vosk::MineController> MineController;
    Ref<vosk::WorldMapController> WorldMapController;

    // What outlives a mine scene listens on the global lists; a waking mine empties the `OnMine` cash, super-cash and
    // chest lists.
    Listeners<> OnGlobalCashChangeCallback;
    Listeners<> OnMineCashChangeCallback;
    Listeners<> OnGlobalSuperCashChangeCallback;
    Listeners<> OnMineSuperCashChangeCallback;
    Listeners<> OnItemChangeCallback;
    Listeners<> OnSkillpointChangeCallback;
    Listeners<> OnWorkshopChangeCallback;
    Listeners<> OnMineWorkshopChangeCallback;
    Listeners<> OnChestChangeCallback;
    Listeners<> OnMineChestChangeCallback;

    /// By mine order. A scene shares its model, which so outlives its replacement by a prestige.
    std::vector<std::shared_ptr<MineModel>> MineModels;

    /// Null before "Init" and between a reset and the next one.
    static GameController* Instance();
    static void BuildView(Node& root);

    /// The overlay that covers a pending purchase.
    void StartLoading();
    void StopLoading();

    void DeleteDataAndReset();
    void ApplySavegameAndReset(SavegameData savegameData);

    /// Recomputes every mine's income factors from the laboratory's skills and the worn cards.
    void UpdateStatIncreaseModel();
    void CreateNewMine();
    /// Starts the mine afresh, one prestige level higher. If it is open, its scene stands still until the next travel.
    void PrestigeMine(int index);
    void GoToMine(int mineIndex);
    /// Hands the player's score and progress to the social component.
    void UpdateMyInfo();
    /// The bought shafts of the open mine scene; 0 without one.
    int OpenShaftCount() const;

    void InvokeOnCashChangeCallback() const;
    void InvokeOnSuperCashChangeCallback() const;
    void InvokeOnItemChangeCallback() const;
    void InvokeOnSkillpointChangeCallback() const;
    void InvokeOnWorkshopChangeCallback() const;
    void InvokeOnChestChangeCallback() const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Update() override;
    void HandleTouchScreen();
    void OnSceneLoaded(const std::string& scene);
    Routine TellOfDamage();
    void OnSceneUnloaded(const std::string& scene);
    void ShowMineCamera(bool shown);
    Routine Savegame();
    void ResetGame();

    /// Saves, uploads, and schedules the notices for the time away.
    void ScheduleNotification();
    void ScheduleNextShaftNotice();
    void WelcomeBack();

    void CreateMineModel();
    void AddMineModel(int index);

    EconomyQueries economyQueries_;
    Provide<EconomyQueries> providedQueries_{economyQueries_};
};

}  // namespace vosk
