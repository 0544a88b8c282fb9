/*
 * Runs the mine's scene: its HUD, camera, idle cash and the unlocking of buttons by progress.
 * `Awake` loads the current mine, hides the HUD and then shows what has been earned; `Start`
 * places the scenery, subscribes to the money callbacks and pays for the time away. `Update` then
 * keeps the camera buttons, the top bar and the button list in step with the number of active
 * shafts. Other code reports changes through `OnBuyNewShaft` and `UpdateIdleCash`, as the manager
 * seats do. Most decisions read the current mine's save, looked up afresh through `MineSavegame`.
 */
#include "mine/mine_controller.h"

#include <algorithm>
#include <cctype>

#include "data/constants/analytic_event.h"
#include "data/constants/iap_package_id.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/boosts/boost_controller.h"
#include "mine/camera/scroll_camera.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/idle_cash_dialog.h"
#include "mine/scenery/surface_controller.h"
#include "mine/scenery/tier_background_controller.h"
#include "mine/scenery/underground_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/warehouse/ground_controller.h"
#include "model/mine_model.h"
#include "services/remote/remote_settings_handler.h"
#include "services/social/facebook_helper.h"
#include "services/social/friend_icon.h"
#include "shell/analytics.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/story/ui_story_controller.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/button_menu_hightlight.h"
#include "shell/widgets/coin_button_controller.h"
#include "shell/widgets/coin_controller.h"

namespace vosk {
namespace {

// A shorter absence opens no idle cash dialog and leaves the time of the last visit as it was.
constexpr double ShortestAbsenceSeconds = 60;
/// On a screen at least twice as tall as wide the top bar also covers the notch.
constexpr float TallScreenBarScale = 1.6F;
/// The camera buttons show this far from the surface and from the deepest shaft.
constexpr float CameraUpDepth = -5;
// With the deepest shaft at -20, the down button shows while the camera is above -18.
constexpr float CameraDownMargin = 2;
// Subtracted from the deepest shaft's position: the camera goes lower, so the shaft appears higher
// on the screen.
constexpr float CameraDownLift = 6;
/// The bottom bar of the HUD with room to spare, and half the height of a rock barrier's board, in world units.
constexpr float BottomBarDepth = 1.8F;
constexpr float BarrierHalfHeight = 1.35F;
constexpr float CashBounceScale = 1.08F;
/// The cash alone in the deeper bar of a tall screen: as large as the bar holds with room around it.
constexpr float LoneCashScale = 1.45F;
// The length of one half of the bounce; swelling and shrinking take 0.16 seconds together.
constexpr float CashBounceSeconds = 0.08F;

// The handler must exist before the mine wakes, since `PlayMusicOrStory` reads it straight away.
RemoteSettingsHandler& Remote() {
    return *RemoteSettingsHandler::remoteSettingsHandler;
}

std::string Capitals(std::string text) {
    // The `unsigned char` matters: `std::toupper` is undefined for the negative values a plain
    // `char` may hold. It works byte by byte, so it does not suit multi-byte letters.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

MineSavegame& MineController::MineSavegame() const {
    return Data().CurrentMineSavegame();
}

void MineController::Awake() {
    BaseMineController::Awake();
    PlayMusicOrStory();

    const ContinentType continent = CurrentContinent();
    // Comes before the model, the resource names and `ShowMineName`, which all look things up by
    // it.
    MineIndex = MineSavegame().MineIndex;
    MineModel = Game().MineModels.at(MineOrder(Index(continent), MineIndex));
    MineResourceName = DATA_RESOURCES::IMAGE::MINES_NAME.at(Index(continent)).at(MineIndex);
    MineResourceSprite = DATA_RESOURCES::IMAGE::GAMEPLAY_RESOURCE_LIST(MineResourceName);
    ShowMineName();

    Game().MineController = this;

    CashTypeIcon->SetText(CURRENT_CASH_SPRITE());
    TextCashType->SetText(Capitals(DATA_TEXT::CASH::LIST.at(Index(continent))));
    TextIdleCashType->SetText("IDLE " + TextCashType->GetText());
    ScrollCamera = MainCamera->GetNode().Get<vosk::ScrollCamera>();

    // No callback of an earlier mine scene may outlive it.
    Game().OnMineCashChangeCallback.Clear();
    Game().OnMineSuperCashChangeCallback.Clear();
    Game().OnMineChestChangeCallback.Clear();

    // Must come before the laboratory's roll and `OnBuyNewShaft`, which show buttons again; the
    // other way round they would end up hidden.
    HideHud();
    IAPPackageButtons = {
        {IAP_PACKAGE_ID::GOLD_1, ButtonPackageGold},
        {IAP_PACKAGE_ID::RUBY_1, ButtonPackageRuby},
        {IAP_PACKAGE_ID::SAND_1, ButtonPackageSand},
        {IAP_PACKAGE_ID::SAKURA_1, ButtonPackageSakura},
        {IAP_PACKAGE_ID::EPIC_CHEST, ButtonPackageEpicChest},
        {IAP_PACKAGE_ID::LEGEND_CHEST, ButtonPackageLegendChest},
        {IAP_PACKAGE_ID::BIG_SKILL_POINT, ButtonPackageBigSkillPoint},
        {IAP_PACKAGE_ID::HAPPY_SUNDAY, ButtonPackageHappySunday},
    };
    // The package buttons start hidden too. Each callback takes its own copy of `product`, because
    // the loop's binding is gone by the time of a tap.
    for (const auto& [product, button] : IAPPackageButtons) {
        button->GetNode().SetActive(false);
        button->OnClickCallback = [this, product] { OnClickIAPPackage(product); };
    }

    // The laboratory is offered on every other visit.
    if (Save().CurrentMineUnlocked > 0 || MineSavegame().CorridorLevel.size() > 4) {
        // The roll is random, so two visits running may both offer it or both skip it. Without a
        // hit the button stays as `HideHud` left it.
        if (Rng().Value() < 0.5) ButtonLaboratory->GetNode().SetActive(Save().UnlockedLaboratory);
    }

    WireHud();
    OnBuyNewShaft();
    UpdateIdleCash();
}

void MineController::PlayMusicOrStory() {
    // The story needs the remote switch, an unset flag and a save with no progress at all.
    const bool firstPlay = Remote().show_story && Prefs().GetInt(CONST::FIRST_PLAY_GAME) == 0 &&
                           Save().CurrentMineUnlocked == 0 && MineSavegame().CorridorLevel.empty();
    if (firstPlay) {
        // Set before the story opens, so leaving halfway does not bring it back at the next start.
        Prefs().SetInt(CONST::FIRST_PLAY_GAME, 1);
        Game().uiStoryController->GetNode().SetActive(true);
        Game().uiStoryController->ShowStory();
        return;
    }
    Game().AudioController->PlayLoop(Rng().Value() < 0.5 ? DATA_RESOURCES::AUDIO::BACKGROUND_1
                                                         : DATA_RESOURCES::AUDIO::BACKGROUND_2);
}

// Reads `MineIndex`, so it must follow its assignment in `Awake`.
void MineController::ShowMineName() {
    const ContinentType continent = CurrentContinent();
    MineNameText->SetText(std::string(DATA_TEXT::MINES::CONTINENT_MINES.at(Index(continent)).at(MineIndex)) + " Mine");
    const int prestige = MineSavegame().PrestigeCount;
    PrestigeCountText->SetText(prestige == 0 ? std::string() : std::to_string(prestige));
    // The badge around the count is hidden along with it when the mine has no prestige.
    PrestigeCountText->GetNode().Parent()->SetActive(prestige != 0);
    // The name and the count may have changed width, so the group has to be laid out again.
    ButtonPrestigeGroup->GetNode().InvalidateLayout();
    ButtonPrestigeGroup->GetNode().Parent()->SetActive(Save().CurrentMineUnlocked > 0);
}

// Clears the HUD to the state of a new player. `CashCounter` is left out on purpose of the layout:
// it is the one counter that may stand alone in the top bar, as `FitTopBar` checks.
void MineController::HideHud() {
    IdleCashCounter->SetActive(false);
    SuperCashCounter->GetNode().SetActive(false);
    ButtonControllCamera->SetActive(false);
    for (UIButtonController* button :
         {ButtonBoost, ButtonWorldmap, ButtonMine, ButtonSuperShop, ButtonShop, ButtonSetting, ButtonFriends}) {
        button->GetNode().SetActive(false);
    }
    for (ButtonMenuHightlight* button :
         {ButtonDailyReward, ButtonPrestigeMine, ButtonExpedition, ButtonLaboratory, ButtonFreeSuperCash}) {
        button->GetNode().SetActive(false);
    }
}

void MineController::WireHud() {
    // Binds a button to a method without parameters. The inner lambda copies `action`, which as a
    // parameter ends with this call, and holds `this`, so the controller must outlive the taps.
    const auto wire = [this](ButtonAction* button, void (MineController::*action)()) {
        button->OnClickCallback = [this, action] { (this->*action)(); };
    };
    wire(ButtonRate, &MineController::OnClickRate);
    ButtonPackageStart->OnClickCallback = [this] { OnClickIAPPackage(IAP_PACKAGE_ID::STARTER_1); };
    ButtonPackageInvestment->OnClickCallback = [this] { OnClickIAPPackage(IAP_PACKAGE_ID::INVESTMENT_PACKAGE); };
    ButtonPackagePower->OnClickCallback = [this] { OnClickIAPPackage(IAP_PACKAGE_ID::POWER_PACKAGE); };
    ButtonPackageSuperPower->OnClickCallback = [this] { OnClickIAPPackage(IAP_PACKAGE_ID::SUPER_POWER_PACKAGE); };
    wire(ButtonFreeSuperCash, &MineController::OnClickFreeSuperCash);
    wire(ButtonBoost, &MineController::OnClickButtonBoost);
    wire(ButtonMine, &MineController::OnClickButtonMine);
    wire(ButtonWorldmap, &MineController::OnClickButtonWorldMap);
    wire(ButtonCameraUp, &MineController::OnClickCameraUp);
    wire(ButtonCameraDown, &MineController::OnClickCameraDown);
    wire(ButtonSetting, &MineController::OnClickSetting);
    wire(ButtonFriends, &MineController::OnClickFriends);
    wire(ButtonShop, &MineController::OnClickShop);
    wire(CashCounter, &MineController::OnClickShop);
    wire(ButtonSuperShop, &MineController::OnClickSuperShop);
    wire(SuperCashCounter, &MineController::OnClickSuperShop);
    // Calls a free function, so it needs neither `wire` nor `this`.
    ButtonPrestigeGroup->OnClickCallback = [] { OpenPrestigeDialog(); };
    wire(ButtonDailyReward, &MineController::OnClickDailyReward);
    wire(ButtonPrestigeMine, &MineController::OnClickPrestigeMine);
    wire(ButtonExpedition, &MineController::OnClickShowExpedition);
    wire(ButtonLaboratory, &MineController::OnClickShowResearchShop);
    wire(ButtonVideoTest, &MineController::ShowVideoTest);
}

void MineController::Start() {
    BaseMineController::Start();
    InitPosition();
    if (MineSavegame().ElevatorLevel > 0) ElevatorController->CheckShowElevator();
    if (MineSavegame().GroundLevel > 0) GroundController->CheckShowWorker();

    // `Awake` has emptied these lists, so the handlers must be added after it.
    Game().OnMineCashChangeCallback.Add(*this, [this] { OnCashChange(); });
    Game().OnMineSuperCashChangeCallback.Add(*this, [this] { OnSuperCashChange(); });
    // No change has been announced yet, so both counters are filled by hand once.
    OnCashChange();
    OnSuperCashChange();

    ShowIdleCashGain();
    ShowRatePopup();
    ShowDailyGiftPopup();
    CheckDailyCashPurchased();
    Game().FacebookHelper->FriendIcon->UpdateUI();
}

void MineController::Update() {
    // Until the game controller exists there is nothing to update.
    if (!GameController::Instance()) return;
    // In the first mine the scroll camera stays inactive until `CorridorManagerOrder` is non-zero;
    // once a further mine is unlocked it is active everywhere.
    ScrollCamera->IsActive = Save().CurrentMineUnlocked > 0 || MineSavegame().CorridorManagerOrder != 0;
    const int shafts = NumberActiveCorridor();
    CheckCameraPosition(shafts);
    FitTopBar();
    UpdateCheckButtonList(shafts);
}

// Tiers count from 1, so tier 3 is `shafts[2]`, and a tier outside the list gives null. The
// warehouse and the elevator ignore the tier.
Station* MineController::FindStation(ManagerArea area, int tier) const {
    switch (area) {
        case ManagerArea::Corridor: {
            if (!CorridorController) return nullptr;
            const auto& shafts = CorridorController->CorridorLevelControllers;
            if (tier < 1 || tier > static_cast<int>(shafts.size())) return nullptr;
            return shafts[tier - 1];
        }
        case ManagerArea::Ground: return GroundController;
        case ManagerArea::Elevator: return ElevatorController;
    }
    // Reached only by a value that no case names.
    return nullptr;
}

int MineController::NumberActiveCorridor() const {
    // Zero until the shafts' controller is set, so callers need no null test of their own.
    return CorridorController ? CorridorController->NumberActiveCorridor() : 0;
}

// The price of the next step down, or nothing while there is none to pay.
std::optional<double> MineController::NextShaftPrice() const {
    // A visible barrier comes before any shaft, and it has a price only in its `Init` state,
    // before its unlocking has begun.
    if (MileStoneLockController->GetNode().IsActiveSelf()) {
        if (MileStoneLockController->State() != MileStoneLockController::UnlockState::Init) return std::nullopt;
        return MileStoneLockController->UnlockCost->Cash;
    }
    if (!CorridorController || CorridorController->CorridorLevelControllers.empty()) return std::nullopt;
    // The shaft on offer is the last in the list; if it is already active, nothing is for sale.
    const CorridorLevelController& last = *CorridorController->CorridorLevelControllers.back();
    if (last.IsActiveMine()) return std::nullopt;
    return last.ButtonNewShaft->Cash();
}

// The comparison is strict: `Unlocked(1)` needs two active shafts. Once a second mine has been
// unlocked, the count no longer matters.
bool MineController::Unlocked(int moreThanShafts) const {
    return Save().CurrentMineUnlocked != 0 || NumberActiveCorridor() > moreThanShafts;
}

// Shows what the current progress allows and hides nothing, so it can run again after each
// purchase as well as from `Awake`. With three shafts in the first mine the blocks for 0, 1 and 2
// run, and those for 3 and 9 do not.
void MineController::OnBuyNewShaft() {
    const auto show = [](Component* button) { button->GetNode().SetActive(true); };
    if (Unlocked(0)) {
        show(ButtonSetting);
        show(ButtonFriends);
    }
    if (Unlocked(1)) {
        show(ButtonMine);
        show(ButtonShop);
        show(ButtonSuperShop);
        TutorialController::StartFlashEff(*ButtonMine);
        TutorialController::StartFlashEff(*ButtonShop);
    }
    if (Unlocked(2)) {
        show(ButtonWorldmap);
        TutorialController::StartFlashEff(*ButtonWorldmap);
    }
    if (Unlocked(3)) {
        ButtonControllCamera->SetActive(true);
        show(ButtonBoost);
    }
    if (Unlocked(9) && !Save().UnlockedWorkshop) {
        // The saved flag makes the report and the chest a one-time event, although this method
        // runs many times.
        Save().UnlockedWorkshop = true;
        Analytics().LogEvent(ANALYTIC_EVENT::UNLOCK_WORKSHOP);
        AddChest(ChestType::Normal, 1, true, false);
    }
    if (!Save().UnlockedExpedition && Save().CurrentMineUnlocked != 0) {
        Save().UnlockedExpedition = true;
        Analytics().LogEvent(ANALYTIC_EVENT::UNLOCK_EXPEDITION);
    }
    // Only progress at the furthest mine counts, and only while its active shafts match the
    // recorded number.
    if (Save().CurrentMine == Save().CurrentMineUnlocked && Save().CurrentShaftUnlocked == NumberActiveCorridor()) {
        Game().UpdateMyInfo();
    }
}

// Idle cash.

void MineController::UpdateIdleCash() {
    // Runs first, because the rate shown below is read back from the save.
    MineModel->UpdateIdleCash();
    const double rate = MineSavegame().IdleCash;
    if (Save().CurrentMineUnlocked > 0 || rate > 0) {
        IdleCashCounter->SetActive(true);
        // `CorridorController` must be set once the mine earns or a further mine is unlocked;
        // unlike in `NumberActiveCorridor`, it is not tested here.
        const auto& levels = CorridorController->CorridorLevelControllers;
        // In the first mine, having an income means that the first shaft's tutorial is over.
        if (Save().CurrentMineUnlocked == 0 && !levels.empty()) levels.front()->CompleteTutorial();
    }
    TextIdleCash->SetText(NumberFormatter::MinifyFormat(rate) + "/s");
    // Last, so that listeners find the save and the text already up to date.
    OnUpdateIdleCash.Invoke();
}

bool MineController::CheckIdleTime() const {
    const vosk::MineSavegame& mine = MineSavegame();
    // A zero time means that no visit has been recorded, and without an income there is nothing to
    // pay.
    if (mine.MineLastTimeVisit == 0 || mine.IdleCash == 0) return false;
    // The division drops the fraction, so 59.9 seconds count as 59 and fail, while 60 pass.
    return (Now() - mine.MineLastTimeVisit) / TicksPerSecond >= static_cast<Ticks>(ShortestAbsenceSeconds);
}

void MineController::ShowIdleCashGain() {
    if (!CheckIdleTime()) return;
    IdleCashDialog& dialog = Dialogs().DialogIdleCash<IdleCashDialog>();
    // A showing still open is paid first, which takes what it owes out of the banked bonus read below.
    if (dialog.isShowing()) dialog.OnHide();
    vosk::MineSavegame& mine = Data().CurrentMineSavegame();
    // Capped before it is multiplied by the rate: 600 seconds at 50 a second give 30,000, and time
    // past the cap adds nothing to this part.
    const auto seconds = static_cast<std::int64_t>(
        std::min(SecondsOf(Now() - mine.MineLastTimeVisit), static_cast<double>(CONST::IDLE_MAX_SECONDS)));
    Log("You offline for: {}", seconds);
    // The boosts count the whole absence, past the cap.
    Game().BoostController->CalculateIdleCashBonus(false);
    // Neither part of what the mine earned away can be owed.
    const double bonus = std::max(mine.IdleBonusCashGain, 0.0);
    // The bonus has been copied out above, so clearing it here keeps it from being counted twice.
    mine.IdleBonusCashGain = 0;
    // Moved only after the absence and the bonus have been worked out. From here on
    // `CheckIdleTime` fails for the next minute, so the same absence is not offered again.
    mine.MineLastTimeVisit = Now();
    // The dialog banks the whole amount again until it is paid.
    dialog.OnShow(seconds, std::max(static_cast<double>(seconds) * Data().IdleCash(), 0.0), bonus);
}

// The camera.

Vec2 MineController::WorldToScreen(Vec2 world) const {
    return MainCamera->WorldToScreen(world);
}

void MineController::ScrollToTop() {
    // The camera is found in `Awake`, so a call before that does nothing.
    if (ScrollCamera) ScrollCamera->moveTop();
}

// Gives the camera height at which the tier's origin lies on the lower edge of the screen. Tiers
// beyond either end use the nearest one, but the list must not be empty, since `std::clamp` needs
// its lower bound to be no greater than its upper.
float MineController::GetPositionAtTier(int tier) const {
    const auto& tiers = UndergroundController->TierBackgroundControllers;
    const int index = std::clamp(tier - 1, 0, static_cast<int>(tiers.size()) - 1);
    return tiers.at(index)->GetNode().Position().y + CONST::SCREEN_HEIGHT * 0.5F;
}

void MineController::InitPosition() {
    float barGrowth = 0;
    if (CONST::RATIO_BIGGER_THAN_2_1) {
        Node& bar = TopMenu->GetNode();
        // The growth is 0.6 of the bar's height: 100 pixels gain 60 and become 160. It is kept
        // apart because the surface must drop by the same amount, converted to world units.
        barGrowth = bar.Size().y * (TallScreenBarScale - 1);
        bar.SetHeight(bar.Size().y + barGrowth);
        // The cash grows from its left edge, where it stands in line with the rest of the HUD.
        CashCounter->GetNode().SetPivot({0, 0.5F});
    }
    // The mine hangs from the bar's lower edge, so that a deeper bar covers no more of the surface.
    InitSurfacePosition(barGrowth / CONST::PIXEL_PER_UNIT);
    // The lowest height for the camera, taken from the deepest tier; `OnClickCameraDown` holds its
    // target to it.
    ScrollCamera->yLimit = GetPositionAtTier(static_cast<int>(UndergroundController->TierBackgroundControllers.size()));
}

void MineController::InitSurfacePosition(float drop) {
    const SpriteRenderer& background = *SurfaceController->Background;
    const float backgroundHeight = background.Size().y;
    // Puts the background's upper edge `drop` below the top of the screen. On a screen 10 high, a
    // background 6 high with a drop of 0.5 is centred at 5 - 3 - 0.5 = 1.5, so its top is at 4.5.
    TopDown->SetLocalPosition({0, CONST::SCREEN_HEIGHT * 0.5F - backgroundHeight * 0.5F - drop});
    const float bottom = background.GetNode().LocalPosition().y - backgroundHeight * 0.5F;
    for (SpriteRenderer* house : {SurfaceController->ElevatorHouse, SurfaceController->WareHouse}) {
        const Vec2 size = house->Size();
        // Sets a house flush with the side of the screen: at a width of 6, a house 2 wide is
        // centred 2 from the middle and reaches 3. The elevator goes left and the warehouse right,
        // both standing on the background's lower edge.
        const float edge = CONST::SCREEN_WIDTH * 0.5F - size.x * 0.5F;
        house->GetNode().SetLocalPosition(
            {house == SurfaceController->ElevatorHouse ? -edge : edge, bottom + size.y * 0.5F});
    }
}

void MineController::FitTopBar() {
    if (!CONST::RATIO_BIGGER_THAN_2_1) return;
    // The cash stands alone until either the idle counter or the prestige group appears, which can
    // happen during play, so this is checked on each update.
    const bool alone = !IdleCashCounter->IsActiveSelf() && !ButtonPrestigeGroup->GetNode().Parent()->IsActiveSelf();
    // Skips the work unless the answer has changed.
    if (cashAlone_ == alone) return;
    cashAlone_ = alone;
    CashCounter->GetNode().SetScale(alone ? LoneCashScale : 1);
}

void MineController::CheckCameraPosition(int shafts) {
    if (!ButtonControllCamera->IsActiveSelf()) return;
    const float height = MainCamera->GetNode().Position().y;
    ButtonCameraUp->GetNode().SetActive(height < CameraUpDepth);
    // With no active shaft, the first tier stands in as the deepest.
    const float deepest = GetPositionAtTier(std::max(shafts, 1));
    ButtonCameraDown->GetNode().SetActive(height > deepest + CameraDownMargin);
}

void MineController::OnClickCameraUp() {
    ScrollCamera->moveToBegin();
}

void MineController::OnClickCameraDown() {
    const float deepest = GetPositionAtTier(std::max(NumberActiveCorridor(), 1));
    float target = deepest - CameraDownLift;
    // A rock barrier under the deepest shaft comes up far enough for its buttons to clear the bottom bar.
    if (const Node& barrier = MileStoneLockController->GetNode(); barrier.IsActive()) {
        // The node's position is the middle of the board, so half its height leads to the lower
        // edge.
        const float bottom = barrier.Position().y - BarrierHalfHeight;
        // Leaves the board's lower edge 1.8 above the bottom of the screen. On a screen 10 high, a
        // board centred at -30 ends at -31.35, which asks for -31.35 + 5 - 1.8 = -28.15. Depths
        // are negative, so `min` picks the deeper target.
        target = std::min(target, bottom + CONST::SCREEN_HEIGHT * 0.5F - BottomBarDepth);
    }
    // Here `max` keeps the camera from going below its limit.
    ScrollCamera->scrollTo(std::max(target, ScrollCamera->yLimit));
}

Node& MineController::CreateMineObject() const {
    Node& piece = Node::Create("Mine Material");
    // `MineResourceSprite` is filled in `Awake` and must hold at least one sprite for an index to
    // be drawn.
    const int index = Rng().Int(0, static_cast<int>(MineResourceSprite.size()));
    piece.Add<SpriteRenderer>(LoadSprite(MineResourceSprite.at(index)), index);
    return piece;
}

// The counters.

void MineController::OnCashChange() {
    const std::string text = NumberFormatter::MinifyFormat(Data().Cash());
    // Compares the shortened texts, so a gain too small to change the visible figure causes
    // neither a new text nor a bounce.
    if (text == TextCash->GetText()) return;
    TextCash->SetText(text);
    // The figure gives a little bounce whenever it changes, with its coin, so that the two never touch.
    Node& counter = *TextCash->GetNode().Parent();
    // A bounce still running is stopped and its scale reset; otherwise the new one would start
    // from a half-swollen counter.
    cashBounce_.Kill();
    counter.SetScale(1);
    cashBounce_ = NewSequence()
                      .Append(Animate(counter).Scale(CashBounceScale, CashBounceSeconds))
                      .Append(Animate(counter).Scale(1, CashBounceSeconds));
}

void MineController::OnSuperCashChange() {
    Node& counter = SuperCashCounter->GetNode();
    // The counter appears with the first super cash or once the idle counter is up, and spending
    // down to zero does not hide it again. `Awake` settles the idle counter before `Start` makes
    // the first call here.
    if (!counter.IsActiveSelf() && (IdleCashCounter->IsActiveSelf() || Data().SuperCash() > 0)) {
        counter.SetActive(true);
    }
    TextSuperCash->SetText(NumberFormatter::MinifyFormat(Data().SuperCash()));
}

}  // namespace vosk
