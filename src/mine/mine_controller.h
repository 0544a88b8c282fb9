#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "mine/base_mine_controller.h"
#include "services/server/coupon_grants.h"
#include "services/social/friend_places.h"
#include "shell/tutorial/tutorial_world.h"

namespace vosk {

class ButtonMenuHightlight;
class ButtonShowChest;
class CorridorController;
class ElevatorController;
class GroundController;
class Station;
class MineBoostController;
class MineEffectController;
class MileStoneLockController;
class MineModel;
class ScrollCamera;
class SurfaceController;
class UIButtonController;
class UndergroundController;
struct MineSavegame;

/// The root of the scene "Mine": it binds the scene to the current mine, keeps the HUD, and runs what greets a player
/// who comes back.
class MineController : public BaseMineController, public CouponGrants, public MineFriendsPlace, public TutorialWorld {
public:
    // The scene, which its view sets.
    Camera* MainCamera = nullptr;
    vosk::ScrollCamera* ScrollCamera = nullptr;
    Node* TopDown = nullptr;  ///< The surface group.
    Image* TopMenu = nullptr;
    vosk::SurfaceController* SurfaceController = nullptr;
    vosk::UndergroundController* UndergroundController = nullptr;
    vosk::MileStoneLockController* MileStoneLockController = nullptr;
    vosk::MineEffectController* MineEffectController = nullptr;
    vosk::MineBoostController* MineBoostController = nullptr;
    Node* FacebookFriends = nullptr;
    vosk::CorridorController* CorridorController = nullptr;
    vosk::ElevatorController* ElevatorController = nullptr;
    vosk::GroundController* GroundController = nullptr;

    // The HUD.
    UIButtonController* CashCounter = nullptr;
    Node* IdleCashCounter = nullptr;
    UIButtonController* SuperCashCounter = nullptr;
    Text* CashTypeIcon = nullptr;
    Text* TextCash = nullptr;
    Text* TextIdleCash = nullptr;
    Text* TextSuperCash = nullptr;
    Text* TextCashType = nullptr;
    Text* TextIdleCashType = nullptr;
    UIButtonController* ButtonSetting = nullptr;
    UIButtonController* ButtonFriends = nullptr;
    UIButtonController* ButtonPrestigeGroup = nullptr;
    Text* MineNameText = nullptr;
    Text* PrestigeCountText = nullptr;
    Node* ButtonControllCamera = nullptr;
    UIButtonController* ButtonCameraUp = nullptr;
    UIButtonController* ButtonCameraDown = nullptr;
    UIButtonController* ButtonBoost = nullptr;
    UIButtonController* ButtonWorldmap = nullptr;
    UIButtonController* ButtonMine = nullptr;
    UIButtonController* ButtonSuperShop = nullptr;
    UIButtonController* ButtonShop = nullptr;
    vosk::ButtonShowChest* ButtonShowChest = nullptr;

    // The side list.
    ButtonMenuHightlight* ButtonDailyReward = nullptr;
    ButtonMenuHightlight* ButtonPrestigeMine = nullptr;
    ButtonMenuHightlight* ButtonExpedition = nullptr;
    ButtonMenuHightlight* ButtonLaboratory = nullptr;
    ButtonMenuHightlight* ButtonPackageStart = nullptr;
    ButtonMenuHightlight* ButtonPackageGold = nullptr;
    ButtonMenuHightlight* ButtonPackageRuby = nullptr;
    ButtonMenuHightlight* ButtonPackageSand = nullptr;
    ButtonMenuHightlight* ButtonPackageSakura = nullptr;
    ButtonMenuHightlight* ButtonPackageEpicChest = nullptr;
    ButtonMenuHightlight* ButtonPackageLegendChest = nullptr;
    ButtonMenuHightlight* ButtonPackageBigSkillPoint = nullptr;
    ButtonMenuHightlight* ButtonPackageHappySunday = nullptr;
    ButtonMenuHightlight* ButtonPackageInvestment = nullptr;
    ButtonMenuHightlight* ButtonPackagePower = nullptr;
    ButtonMenuHightlight* ButtonPackageSuperPower = nullptr;
    ButtonMenuHightlight* ButtonFreeSuperCash = nullptr;
    ButtonMenuHightlight* ButtonRate = nullptr;
    Node* ExpeditionCompleteIcon = nullptr;
    /// For trying the ad network's video by hand; never shown.
    UIButtonController* ButtonVideoTest = nullptr;

    // What the root keeps.

    /// Runs after every change of the idle-cash rate, in the order of subscription.
    Listeners<> OnUpdateIdleCash;
    /// The scene's share of the game controller's model.
    std::shared_ptr<vosk::MineModel> MineModel;
    int MineIndex = 0;             ///< Within the continent.
    std::string MineResourceName;  ///< The ore, which names the mine's art.
    std::array<std::string, 3> MineResourceSprite;
    /// The offers that follow the timed sales, in the order in which they are listed.
    std::vector<std::pair<std::string, ButtonMenuHightlight*>> IAPPackageButtons;

    /// Fills the root of the scene "Mine" with its HUD; the scene puts the world around it.
    static void BuildView(Node& root);

    vosk::MineSavegame& MineSavegame() const;

    /// The bought shafts that the column shows.
    int NumberActiveCorridor() const;
    /// The station of that kind; for shafts, the level of that tier, from 1. Null while it is not built.
    Station* FindStation(ManagerArea area, int tier) const;
    /// The cash price of the unopened barrier, or else of the next shaft. None while the barrier's wait has begun, or
    /// while the column is empty or full.
    std::optional<double> NextShaftPrice() const;

    /// Reveals what the progress has earned. The column runs it for every shaft that it shows as bought.
    void OnBuyNewShaft();
    /// What a shaft's purchase grants and records, with the payment, so that no quit comes between them.
    void OnClickBuyNewShaft();
    /// What follows when the bought shaft has been shown: the gift's popup and the tutorial's next step.
    void OnNewShaftShown();

    // Idle cash.
    void UpdateIdleCash();
    bool CheckIdleTime() const;
    void ShowIdleCashGain();

    // The rest of the greeting.
    void ShowRatePopup();
    void ShowDailyGiftPopup();
    void CheckDailyCashPurchased();

    /// The camera height at which shaft `tier` (from 1) is in view.
    float GetPositionAtTier(int tier) const;
    /// A new ore piece of this mine, for the caller to place and parent.
    Node& CreateMineObject() const;

    // Grants by a coupon's short text.
    void AddItemFromName(const std::string& name) override;
    void AddSkillPointFromName(const std::string& text) override;
    Node& FriendsPlace() override { return *FacebookFriends; }
    Vec2 WorldToScreen(Vec2 world) const override;
    void ScrollToTop() override;

    // The HUD's actions.
    void OnClickIAPPackage(const std::string& package);
    void OnClickPrestigeMine();
    void OnClickShowExpedition();
    void OnClickShowResearchShop();
    void OnClickSuperShop();
    void OnClickShop();
    void OnClickFreeSuperCash();
    void OnClickButtonBoost();
    void OnClickSetting();
    void OnClickFriends();
    void OnClickButtonWorldMap();
    void OnClickButtonMine();
    void OnClickDailyReward();
    void OnClickRate();
    void ShowVideoTest();
    void OnClickCameraUp();
    void OnClickCameraDown();

    void OnCashChange();
    void OnSuperCashChange();

protected:
    void Awake() override;
    void Start() override;

private:
    Provide<TutorialWorld> providedWorld_{*this};
    Provide<MineFriendsPlace> providedPlace_{*this};
    Provide<CouponGrants> providedGrants_{*this};
    void Update() override;

    void PlayMusicOrStory();
    void ShowMineName();
    void HideHud();
    void WireHud();
    void InitPosition();
    /// `drop`, in world units, is how far below the screen's top edge the surface begins.
    void InitSurfacePosition(float drop);
    /// `shafts` is the number of shafts that work, which the update counts once for both of these.
    void CheckCameraPosition(int shafts);
    /// The deeper bar of a tall screen gives the cash all its room while nothing stands in the row under it.
    void FitTopBar();
    void UpdateCheckButtonList(int shafts);
    void UpdateOfferButtons();
    void UpdateWeekdayPacks(bool listOpen);
    /// The shafts bought, or a second mine that opens everything.
    bool Unlocked(int moreThanShafts) const;

    /// The first mine whose next prestige the player can pay for; -1 when there is none.
    int currentPrestigeAvailableMineOrder = -1;
    Tween cashBounce_;
    std::optional<bool> cashAlone_;  ///< Whether the cash stood alone in the deeper bar when it was last fitted.
};

}  // namespace vosk
