/*
 * Runs one shaft from its buy buttons to its working gallery. Init binds the model that Tier and
 * SavedLevel read, so it has to come before Start, which dresses the shaft, adds the first miner
 * and reopens a shaft that the save holds as bought. A purchase writes level 1 to the save at
 * once, and InitNewShaft opens the gallery later, during the celebration; in between, the save
 * says bought while IsActiveMine still says no. From then on miners deliver into the box through
 * OnWorkerComplete, and TakeFromBox draws it down.
 */
#include "mine/shafts/corridor_level_controller.h"
#include "data/constants/analytic_event.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/save/mine_savegame.h"
#include "engine/text/text.h"
#include "engine/time/frame_time.h"
#include "engine/world/sprite_renderer.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/elevator_worker_controller.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/managers/elevator_manager_controller.h"
#include "mine/managers/ground_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/scenery/underground_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_worker_controller.h"
#include "mine/station_dialogs.h"
#include "mine/station_hints.h"
#include "mine/warehouse/ground_controller.h"
#include "model/mine_model.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/animation_sprite.h"
#include "shell/widgets/coin_button_controller.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/level_text_controller.h"
#include "shell/widgets/progress_bar_controller.h"

namespace vosk {
namespace {

/// The levels at which the gallery, its box and its lights take their next grade.
constexpr std::array GradeLevels{25, 100, 300, 500, 700};
constexpr int TwoLampGrade = 4;
constexpr int LastGrade = 5;

// The price in super cash, from the cash price in seconds of the continent's idle income.
constexpr double SuperPriceExponent = 0.79;
constexpr double SuperPriceScale = 0.09;
constexpr double CheapestSuperPrice = 10;
constexpr double DearestSuperPrice = 10000;

constexpr float TiltDegrees = 20;
constexpr float TiltSeconds = 0.2F;
constexpr double SandChangeSeconds = 5;
/// How far apart the miners stand, all told.
constexpr float CrewWidth = 0.4F;

// Counts the bounds reached: level 24 is grade 0, 25 is grade 1, 300 is grade 3, and 700 or more
// is grade 5.
constexpr int GradeOf(int level) {
    int grade = 0;
    for (const int bound : GradeLevels) grade += level >= bound ? 1 : 0;
    return grade;
}

}  // namespace

// Needs the shaft's save entry in place, because SavedLevel looks it up. Only a bought shaft with
// a manager gets a random start delay, a multiple of 0.3 seconds; the others get 0.
void CorridorLevelController::Init(int tier) {
    CorridorModel = &MineController().MineModel->GetCorridorModel(tier);
    const bool managed = SavedLevel() > 0 && SavedManager() != nullptr;
    workerDelayTime = managed ? 0.3F * static_cast<float>(Rng().Int(0, 5)) : 0;
    SetShaftActive(false);
}

int CorridorLevelController::Tier() const {
    return CorridorModel->Tier;
}

StationModel& CorridorLevelController::Model() const {
    return *CorridorModel;
}

BaseManagerController& CorridorLevelController::Seat() const {
    return *CorridorManagerController;
}

// The reference points into a vector that grows when a shaft is added, so fetch it anew after
// anything that can extend the column.
int& CorridorLevelController::SavedLevel() const {
    return MineSave().CorridorLevel.at(Tier() - 1);
}

std::shared_ptr<ManagerSavegame> CorridorLevelController::SavedManager() const {
    return MineSave().GetCorridorSavegame(Tier());
}

BaseDialog& CorridorLevelController::UpgradeDialog() const {
    return Use<StationDialogs>().Upgrade(ManagerArea::Corridor, Tier());
}

void CorridorLevelController::Awake() {
    Station::Awake();
    RockLayer->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_LAYER_ROCK(CurrentContinent())));
    ElevatorPart->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_ELEVATOR_DOWN(CurrentContinent())));
    ChangeSandSprite();
}

void CorridorLevelController::Start() {
    using namespace DATA_RESOURCES::IMAGE;
    Station::Start();
    ButtonNewShaft->OnClickCallback = [this] { OnClickNewShaft(); };
    ButtonNewShaftSuperCash->OnClickCallback = [this] { OnClickNewShaftSuperCash(); };
    CoinController->SetCoinType(CurrentCoinType());
    CoinController->hideWhenNoCash = true;  // An empty box says nothing.
    CoinController->GetNode().SetActive(CoinController->Cash > 0);
    ButtonNewShaft->CoinController().SetCoinType(CurrentCoinType());
    // Both price checks read the cash price back from this button, so it is set before they run
    // below.
    ButtonNewShaft->SetMoney(CorridorModel->CorridorUpgradeCostStat.Value(), true);

    CorridorBoxResource->GetNode().SetActive(false);
    TierLevelText->SetText(std::to_string(Tier()));
    // Shaft 1 keeps its seat as built until SetLevel gets a level above 1.
    if (Tier() != 1) CorridorManagerController->GetNode().SetActive(true);
    // Deeper shafts stand behind those above, where their rock overlaps.
    const int depth = MISC_PARAMS::CORRIDOR_MAX_TIER - Tier();
    RockLayer->SetSortingOrder(mine_order::RockLayer + depth);
    RockLayer->SetColor(UndergroundController::RockTint(Tier()));
    ElevatorPart->SetColor(UndergroundController::RockTint(Tier()));
    if (const char* stratum = UndergroundController::StratumArt(Tier())) Stratum->SetSprite(LoadSprite(stratum));
    ElevatorPart->SetSortingOrder(mine_order::ElevatorShaft + depth);

    MineLevel->SetAnimation(GAMEPLAY_MINE_LEVEL);
    CorridorBox->SetAnimation(GAMEPLAY_MINE_BOX);
    CorridorBoxResource->SetSprite(LoadSprite(GAMEPLAY_ELEVATOR_RESOURCE(MineController().MineResourceName)[0]));

    Game().OnMineSuperCashChangeCallback.Add(*this, [this] { CheckButtonSuperCash(); });
    MineController().OnUpdateIdleCash.Add(*this, [this] { CheckButtonSuperCash(); });

    CheckUpgradable();
    CheckButtonSuperCash();
    // The first miner must exist before ShowNewShaft, whose hint points at miner 0; SetLevel then
    // adds those still lacking.
    AddWorker();
    InitSandByTier();
    UpdateCorridorLength();

    // Reopening a saved shaft brings the next, so a save unrolls one shaft at a time. With levels
    // 3, 2 and 0, shaft 1 adds the second through CompleteTutorial, the second adds the third
    // through OnBuyNewShaft, and the third stays unbought and ends the chain.
    if (SavedLevel() > 0) {
        ShowNewShaft();
        SetLevel(SavedLevel());
        InitManager();
        // The second shaft, and the signs that came with it, were earned before.
        if (Tier() == 1 && MineSave().CorridorLevel.size() > 1) CompleteTutorial();
    }
    if (Tier() == 1 && SavedLevel() == 0) {
        const Hint hint{.step = TutorialType::NewShaft, .spotlight = true, .spotlightScale = 1.2F, .hand = true};
        hint.PointAt(*ButtonNewShaft);
    }
}

// MineGroup's active state is what IsActiveMine reports, so this switch also decides whether the
// price checks or the upgrade checks run.
void CorridorLevelController::SetShaftActive(bool active) {
    InitGroup->SetActive(!active);
    MineGroup->SetActive(active);
    UIGroup->SetActive(active);
}

void CorridorLevelController::ShowNewShaft() {
    SetShaftActive(true);
    // The column counts its levels to choose what comes next, so this has to run while this shaft
    // is still the last.
    CorridorController->OnBuyNewShaft();
    OnLevelUpChangeSkin();
    if (MineSave().ElevatorLevel == 0 && !CheckHasManager()) {
        const Hint hint{.step = TutorialType::WorkerCorridor,
                        .distance = 1.7F,
                        .spotlight = true,
                        .spotlightScale = 1.3F,
                        .spotlightLift = 80};
        hint.PointAt(CorridorWorkerControllers[0]);
    }
}

void CorridorLevelController::InitNewShaft() {
    ShowNewShaft();
    InitManager();
    CheckUpgradable();
    CheckButtonSuperCash();
    SavedLevel() = 1;
}

void CorridorLevelController::OnClickNewShaft() {
    Tutorial().RemoveTutorial(TutorialType::NewShaft, true);
    if (UseCash(CorridorModel->CorridorUpgradeCostStat.Value())) BuyNewShaftSuccess();
}

void CorridorLevelController::OnClickNewShaftSuperCash() {
    Tutorial().RemoveTutorial(TutorialType::NewShaft, true);
    UseSuperCash(ButtonNewShaftSuperCash->Cash(), SpendSuperCashType::UnlockMineShaft, [this] {
        const int tier = CorridorController->NumberActiveCorridor() + 100 * Save().CurrentMine;
        Analytics().LogEvent(ANALYTIC_EVENT::USE_SUPER_CASH_TO_BUY_SHAFT, "tier", tier);
        BuyNewShaftSuccess();
    });
}

void CorridorLevelController::BuyNewShaftSuccess() {
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_MOHAMMO);
    InitGroup->SetActive(false);
    // Kept at once, with all that the purchase grants and records, so that a quit during the celebration loses
    // nothing; the shaft opens when it ends.
    SavedLevel() = 1;
    MineController().OnClickBuyNewShaft();
    CorridorController->StartNewShaftAnimation();
}

void CorridorLevelController::CheckButtonSuperCash() {
    const double idle = Data().IdleCash();
    if (IsActiveMine() || idle <= 0) return ButtonNewShaftSuperCash->GetNode().SetActive(false);
    // A shaft worth 1000 seconds of income gives 1000^0.79 = 234.4, times 0.09 = 21.1, so 21. One
    // worth 100 seconds gives 3, which is then raised to 10.
    double price =
        std::floor(std::pow(ButtonNewShaft->Cash() / Data().TotalIdleCash(), SuperPriceExponent) * SuperPriceScale);
    if (price < CheapestSuperPrice) price = CheapestSuperPrice;
    // The negation also catches NaN, which fails the test above as well and would slip past a
    // plain price >= DearestSuperPrice.
    if (!(price < DearestSuperPrice)) return ButtonNewShaftSuperCash->GetNode().SetActive(false);
    ButtonNewShaftSuperCash->GetNode().SetActive(true);
    ButtonNewShaftSuperCash->SetMoney(price, false);
    const bool buyable = Save().SuperCash >= price;
    ButtonNewShaftSuperCash->SetBuyAble(buyable);
    SetShining(*ButtonNewShaftSuperCash, buyable);
    // The flag is set at this shaft's first affordable check, whatever its tier, so the hint gets
    // one chance. While the price is out of reach the exchange is not evaluated and the chance is
    // kept.
    if (!buyable || std::exchange(tutNewShaft5, true)) return;
    if (OwnsOneMine() && Tier() == 5) {
        const Hint hint{.step = TutorialType::NewShaft, .spotlightScale = 1.2F};
        hint.PointAt(*ButtonNewShaftSuperCash);
    }
}

void CorridorLevelController::CheckUpgradable() {
    if (!IsActiveMine()) return CheckButtonCash();
    Station::CheckUpgradable();
    if (OwnsOneMine() && Tier() == 1) CheckFirstShaftHints();
}

// Two steps of the guide, told apart by state. At level 1 with an upgrade affordable, it points at
// the level sign; past level 1, with CorridorManagerOrder still 0 and enough cash for the first
// manager, it points at the seat.
void CorridorLevelController::CheckFirstShaftHints() {
    const int level = CorridorModel->Level;
    if (level == 1 && CorridorModel->GetMaxAffordableNumbersOfLevelsToUpgrade(Data().Cash()) >= 1) {
        Tutorial().RemoveTutorial(TutorialType::WorkerCorridor, true);
        const Hint hint{.step = TutorialType::ButtonLevelUp, .spotlight = true, .spotlightScale = 1.2F};
        hint.PointAt(*LevelTextController);
        SetShining(*LevelTextController, true);
    }
    if (MineSave().CorridorManagerOrder == 0 && level != 1 &&
        Data().Cash() >= MISC_PARAMS::CORRIDOR_MANAGER_COST_INIT[0]) {
        const Hint hint{.step = TutorialType::HireManager,
                        .distance = 1.8F,
                        .spotlight = true,
                        .spotlightScale = 1.3F,
                        .spotlightLift = 80};
        hint.PointOnlyAt(CorridorManagerController->GetNode());
    }
}

void CorridorLevelController::CheckButtonCash() {
    const bool buyable = ButtonNewShaft->Cash() <= Data().Cash();
    ButtonNewShaft->SetBuyAble(buyable);
    SetShining(*ButtonNewShaft, buyable);
    if (!buyable || std::exchange(tutNewShaft2, true)) return;
    if (OwnsOneMine() && Tier() == 2) {
        const Hint hint{.step = TutorialType::NewShaft, .spotlightScale = 1.2F};
        hint.PointAt(*ButtonNewShaft);
    }
}

void CorridorLevelController::SetLevel(int level) {
    Station::SetLevel(level);
    while (CorridorWorkerControllers.Count() < CorridorModel->NumberOfWorkersStat.Value()) AddWorker();
    // Level 2 of shaft 1 brings the manager seats of shaft, ground and elevator, and level 10 the
    // rest of the mine.
    if (Tier() == 1 && level > 1) {
        CorridorManagerController->GetNode().SetActive(true);
        MineController().GroundController->GroundManagerController->GetNode().SetActive(true);
        MineController().ElevatorController->ElevatorManagerController->GetNode().SetActive(true);
    }
    if (Tier() == 1 && level > 9) CompleteTutorial();
    UpdateCorridorLength();
    OnLevelUpChangeSkin();
}

// Runs again whenever shaft 1 is set to a level of 10 or more, so it must bear repeating: the size
// check keeps a later call from adding another shaft.
void CorridorLevelController::CompleteTutorial() {
    MineController().GroundController->LevelTextController->GetNode().SetActive(true);
    MineController().ElevatorController->LevelTextController->GetNode().SetActive(true);
    if (CorridorController->CorridorLevelControllers.size() <= 1) CorridorController->CreateCorridorLevel();
}

void CorridorLevelController::OnLevelUpChangeSkin() {
    using namespace DATA_RESOURCES::IMAGE;
    const int grade = GradeOf(CorridorModel->Level);
    MineLevel->SetFrame(grade);
    CorridorBox->SetFrame(grade);
    // The built position is kept from the first call, before the lamp moves. Offsets start from
    // it, so going from level 500 to 501 leaves the lamp 0.8 to the left instead of shifting it by
    // another 0.8.
    if (originalCandle1Position == Vec2{}) originalCandle1Position = CandleLevel1->GetNode().LocalPosition();
    CandleLevel2->GetNode().SetActive(grade == TwoLampGrade);
    Vec2 lamp = originalCandle1Position;
    if (grade == TwoLampGrade) lamp.x -= 0.8F;
    const char* light = GAMEPLAY_MINE_CANDLE;
    // Later tests override earlier ones: grades 1 and 2 get the torch, 3 and 4 the light, and 5
    // the final light at its own spot.
    if (grade >= 1) light = GAMEPLAY_MINE_TORCH;
    if (grade >= 3) light = GAMEPLAY_MINE_LIGHT;
    if (grade == LastGrade) {
        light = GAMEPLAY_MINE_LIGHT_FINAL;
        lamp = CorridorFinalTransform->LocalPosition();
    }
    CandleLevel1->GetNode().SetLocalPosition(lamp);
    // A new kind of light shows at once, not at its loop's next frame.
    CandleLevel1->SetAnimation(light);
    CandleLevel1->SetFrame(0);
    if (grade == TwoLampGrade) {
        CandleLevel2->SetAnimation(GAMEPLAY_MINE_LIGHT);
        CandleLevel2->SetFrame(0);
    }
}

void CorridorLevelController::InitSandByTier() {
    const int tier = Tier();
    const float grey = 1 - 0.02F * static_cast<float>(tier);
    // The face darkens with depth, in the colour of the rock around it.
    const Color rock = UndergroundController::RockTint(tier);
    // Dividing by the strongest channel keeps the hue and leaves the brightness to grey. At tier
    // 10 grey is 0.8, so a rock of (0.6, 0.4, 0.3) gives (0.8, 0.53, 0.4).
    const float brightest = std::max({rock.r, rock.g, rock.b});
    SandRenderer->SetColor({grey * rock.r / brightest, grey * rock.g / brightest, grey * rock.b / brightest, 1});
    const float size = 0.001F * static_cast<float>(tier);
    for (int row = 0; row < 3; ++row) {
        // Deeper faces are denser and their pieces larger: tier 10 asks for 6 to 8 a row, eight of
        // them at a pitch of 4 / 8 = 0.5, with scales from 0.11 to 0.16.
        const int count = Rng().Int(tier / 3 + 3, tier / 3 + 5);
        const float pitch = 4.0F / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            Node& piece = MineController().CreateMineObject();
            // As children of the sand, the pieces move with the face when UpdateCorridorLength
            // shifts it, and the position set last is relative to it.
            piece.SetParent(SandRenderer->GetNode());
            if (auto* sprite = piece.Get<SpriteRenderer>()) sprite->SetSortingOrder(mine_order::SandOre);
            piece.SetRotation(static_cast<float>(Rng().Int(0, 360)));
            piece.SetScale(Rng().Float(0.1F + size, 0.15F + size));
            const float x = pitch * static_cast<float>(i) + (0.1F + size - 2) + Rng().Float(0, pitch * 0.5F);
            // Row 0 lies between -0.33 and -0.55, row 1 between 0.11 and -0.11, and row 2 between
            // 0.55 and 0.33, so the positions of neighbouring rows stay at least 0.22 apart.
            const float y = 0.44F * static_cast<float>(row) - 0.33F - Rng().Float(0, 0.22F);
            piece.SetLocalPosition({x, y});
        }
    }
}

void CorridorLevelController::ElevatorStartCollect(float duration) {
    // A tilt still running would fight over the same rotation.
    boxTilt_.Kill();
    Node& box = CorridorBox->GetNode();
    CharacterControllerSekeleton& pour =
        *MineController().ElevatorController->ElevatorWorkerController->ResourceFromCorridor;
    Sequence tilt = NewSequence().Append(Animate(box).Rotate(TiltDegrees, TiltSeconds));
    // With a duration of 1, the box tips for 0.2 seconds, then the pour shows through 0.8 of
    // waiting and 0.2 of tipping back, and is hidden at 1.2. At 0.2 or less the box tips and
    // returns with no pour.
    if (duration > TiltSeconds) {
        tilt.Call([&pour] { pour.GetNode().SetActive(true); })
            .Wait(duration - TiltSeconds)
            .Append(Animate(box).Rotate(0, TiltSeconds))
            .Call([&pour] { pour.GetNode().SetActive(false); });
    } else {
        tilt.Append(Animate(box).Rotate(0, TiltSeconds));
    }
    boxTilt_ = tilt;
}

void CorridorLevelController::TakeFromBox(double cash) {
    CoinController->UseCash(cash);
    if (CoinController->Cash == 0) CorridorBoxResource->GetNode().SetActive(false);
}

bool CorridorLevelController::CheckToTutWorkerCorridor() {
    // The hint is for an idle first shaft without a manager, in a player's sole mine; the result
    // tells the caller whether it was placed.
    if (!OwnsOneMine() || Tier() != 1 || CorridorWorkerControllers.IsWorking() || CheckHasManager()) return false;
    Tutorial().RemoveTutorial(TutorialType::WorkerCorridor, false);
    const Hint hint{
        .step = TutorialType::WorkerCorridor, .distance = 1.6F, .spotlightScale = 1.3F, .spotlightLift = 80};
    hint.PointAt(CorridorWorkerControllers[0]);
    return true;
}

// The crew.

void CorridorLevelController::AddWorker() {
    auto& worker = InstantiateTemplate<CorridorWorkerController>(DATA_RESOURCES::PREFAB::CORRIDOR_WORKER,
                                                                 CorridorWorkerControllersGroup);
    worker.GetNode().SetLocalPosition({});
    worker.CorridorWorkerModel = &CorridorModel->Worker;
    worker.CorridorLevelController = this;
    // A miner added later takes the current length from miner 0. The first has 0 until Start
    // reaches UpdateCorridorLength.
    worker.corridorLength = CorridorWorkerControllers.Count() > 0 ? CorridorWorkerControllers[0].corridorLength : 0;
    CorridorWorkerControllers.Add(worker);
    // The whole crew is laid out again, not just the new miner, since they share one fixed width.
    SetWorkerCorridorLength();
    SetSkinWorker();
}

void CorridorLevelController::SetWorkerCorridorLength() {
    for (int k = 0; k < CorridorWorkerControllers.Count(); ++k) {
        CorridorWorkerController& worker = CorridorWorkerControllers[k];
        worker.corridorDeltaX = CorridorWorkerControllers.OffsetOf(k, CrewWidth);
        // Miner 2 in a shaft whose workerDelayTime is 0.6 gets 0.5 * 2 + 0.6 = 1.6 seconds.
        worker.delayTime = 0.5F * static_cast<float>(k) + workerDelayTime;
        worker.StandInRow(k);
    }
}

void CorridorLevelController::SetSkinWorker() {
    const int skin = SkinIndex();
    for (CorridorWorkerController* worker : CorridorWorkerControllers) worker->Wear(skin);
}

void CorridorLevelController::UpdateCorridorLength() {
    if (SandStartX == 0) SandStartX = SandRenderer->GetNode().Position().x;
    // Comes to 0.8 plus a tenth of the mined length: 0 gives 0.8 and no shift of the sand, 10
    // gives 1.8 and shifts it by 1.
    const float length = static_cast<float>(CorridorModel->GetFullLengthMined()) * 0.8F * 0.125F + 0.8F;
    SandRenderer->GetNode().SetLocalPosition({length + SandStartX - 0.8F, SandRenderer->GetNode().LocalPosition().y});
    for (CorridorWorkerController* worker : CorridorWorkerControllers) worker->corridorLength = length;
    ProgressBarController->GetNode().SetLocalX(CorridorWorkerControllersGroup->LocalPosition().x + length);
}

void CorridorLevelController::CheckStartWork() {
    CorridorWorkerControllers.CheckStartWork();
}

void CorridorLevelController::StartAllWorkers() {
    CorridorWorkerControllers.StartResting();
}

void CorridorLevelController::RunProgressBar(float duration) {
    if (CorridorWorkerControllers.Count() == 1) ProgressBarController->Run(duration);
}

void CorridorLevelController::ChangeSandSprite() {
    const double now = Time().real;
    if (lastTime > 0 && now - lastTime < SandChangeSeconds) return;
    // Zero means no change yet. The smallest positive double stands in when the clock reads 0, so
    // that a change at that moment still counts.
    lastTime = std::max(now, std::numeric_limits<double>::min());
    const auto sprites = DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_RESOURCE_SAND(CurrentContinent());
    SandRenderer->SetSprite(LoadSprite(Rng().Pick(sprites)));
}

void CorridorLevelController::OnWorkerComplete(CorridorWorkerController& worker, double cash) {
    CoinController->AddCash(cash);
    CorridorBoxResource->GetNode().SetActive(true);
    vosk::ElevatorController& elevator = *MineController().ElevatorController;
    if (Tier() == 1) elevator.CheckToTutWorkerElevator();
    elevator.CheckShowElevator();
    // With the seat filled the miner is sent straight back to work; with it empty, nothing here
    // sends him again.
    if (!CorridorManagerController->isEmpty) CorridorWorkerControllers.SendAgain(worker);
}

}  // namespace vosk
