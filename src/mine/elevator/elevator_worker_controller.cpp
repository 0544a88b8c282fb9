/*
 * Runs the cage's trip as a chain of steps, each of which starts a move or a wait and names the
 * next step as its callback. The cage goes down shaft by shaft, loads at each stop, turns back
 * when it is full or at the last active shaft, and unloads into the house. inAnimation stays true
 * for the whole trip and keeps a second one from starting. The model's CurrentTier and
 * cashFromCurrentTier carry the state from step to step, so they must not change while a stop is
 * being handled. With a manager in the seat, the end of one trip starts the next.
 */
#include "mine/elevator/elevator_worker_controller.h"
#include "data/constants/animation.h"

#include <algorithm>

#include "engine/render/skeleton_animation.h"
#include "engine/world/sprite_renderer.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/elevator_layout.h"
#include "mine/managers/elevator_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/station_hints.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/progress_bar_controller.h"

namespace vosk {
namespace {

/// The cage's floor at the first shaft, below where it rests.
constexpr float FirstStopDepth = 2.08F;
// In seconds: an unloading that takes no longer than this shows no flying ore.
constexpr double FlyingOreAfter = 0.5;
constexpr float FlyingOreRise = 3;
constexpr float WideHeap = 1.26F;
constexpr int LegendarySkin = 9;

}  // namespace

void ElevatorWorkerController::Awake() {
    StationWorker::Awake();
    // The place the view gave the cage is the point that stops are measured from and trips return
    // to, so it is read before the cage first moves.
    top_ = GetNode().LocalPosition();
    ResourceToElevator->GetNode().SetActive(false);
    ResourceFromCorridor->GetNode().SetActive(false);
}

void ElevatorWorkerController::Start() {
    StationWorker::Start();
    CoinController->SetCoinType(CurrentCoinType());
    CoinController->hideWhenNoCash = true;
    CoinController->GetNode().SetActive(CoinController->Cash > 0);
    const std::string& ore = MineController().MineResourceName;
    ResourceToElevator->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(ore)));
    const auto heaps = DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_RESOURCE(ore);
    // SetResourceBg picks a heap by its index, so the names must run from the smallest heap up and
    // be no more than the three that heaps_ holds.
    for (std::size_t i = 0; i < heaps.size(); ++i) heaps_[i] = LoadSprite(heaps[i]);
    SetResourceBg();
}

void ElevatorWorkerController::SetOre(std::string_view skin) {
    ResourceFromCorridor->skeletonAnimation().SetSkin(skin);
}

void ElevatorWorkerController::Wear(int skinIndex) {
    // wornSkin_ starts at -1, so that skin 0 is put on the first time too; a repeated skin loads
    // nothing.
    if (skinIndex == wornSkin_) return;
    wornSkin_ = skinIndex;
    skeletonAnimation().SetSkin(ANIMATION::WORKER_SKIN.at(skinIndex));
    ElevatorBg->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_FRONT.at(skinIndex)));
    ElevatorBgBack->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_BACK.at(skinIndex)));
    // Skins from 4 on stretch the heap to 1.26 of its width and leave its height alone.
    ResourceBg->GetNode().SetScale({skinIndex < 4 ? 1 : WideHeap, 1});
    const Vec2 label = skinIndex == LegendarySkin ? elevator_layout::CageLabelLegendary : elevator_layout::CageLabel;
    CoinController->GetNode().SetLocalPosition(label);
}

ElevatorModel& ElevatorWorkerController::ElevatorModel() const {
    return ElevatorController.ElevatorModel();
}

// Tiers count from 1 and the list from 0, so tier 1 is entry 0. Valid only once GoToNextCorridor
// has raised the tier from 0.
CorridorLevelController& ElevatorWorkerController::CurrentTierCorridor() const {
    return *MineController().CorridorController->CorridorLevelControllers.at(ElevatorModel().CurrentTier - 1);
}

void ElevatorWorkerController::OnTap() {
    // Asked before CheckStartWork sets inAnimation, so that only a tap that starts a trip is
    // logged.
    if (!inAnimation) LogStartWork(ManagerArea::Elevator);
    CheckStartWork();
}

void ElevatorWorkerController::CheckStartWork() {
    Tutorial().RemoveTutorial(TutorialType::WorkerElevator, true);
    if (!inAnimation) StartCollecting();
}

double ElevatorWorkerController::TakeLoad() {
    // The amount is read before the cage is emptied, and the heap is brought up to date after it.
    const double load = CoinController->Cash;
    CoinController->UseAllCash();
    SetResourceBg();
    return load;
}

void ElevatorWorkerController::StartCollecting() {
    inAnimation = true;
    // GoToNextCorridor raises the tier before using it, so 0 makes the first stop tier 1.
    ElevatorModel().CurrentTier = 0;
    GoToNextCorridor();
}

void ElevatorWorkerController::GoToNextCorridor() {
    const int tier = ++ElevatorModel().CurrentTier;
    // From the rest at -2.17, tier 1 stops at -2.17 - 2.08 = -4.25, and each further tier one
    // TierHeight lower.
    const float y = top_.y - FirstStopDepth - mine_layout::TierHeight * static_cast<float>(tier - 1);
    // The speed counts stops a second: 2 gives 0.5 s for each leg down, whatever its length.
    MoveTo({top_.x, y}, 1 / ElevatorModel().SpeedStat.Value(), [this] { Collect(); });
}

float ElevatorWorkerController::StartHandling(double cash) {
    SkeletonAnimation& operatorFigure = skeletonAnimation();
    operatorFigure.SetAnimation(ANIMATION::ELEVATOR_BOY_WAVE, false);
    operatorFigure.AddAnimation(ANIMATION::ELEVATOR_BOY_IDLE, true);
    // A load of 300 at 100 a second takes 3 s. An empty one takes 0 s and still passes through the
    // same steps.
    const auto seconds = static_cast<float>(cash / ElevatorModel().LoadingPerSecondStat.Value());
    ElevatorController.ProgressBarController->Run(seconds);
    return seconds;
}

void ElevatorWorkerController::Collect() {
    // A capacity skill that ends on the way leaves the cage fuller than it may be: it takes no more, and gives none.
    const double room = std::max(ElevatorModel().CapacityStat.Value() - CoinController->Cash, 0.0);
    // With a capacity of 100, 70 aboard and 50 in the box, the cage takes 30. The amount is fixed
    // before the wait, so ore that reaches the box meanwhile is not counted in.
    cashFromCurrentTier = std::min(room, CurrentTierCorridor().CoinController->Cash);
    const float seconds = StartHandling(cashFromCurrentTier);
    if (cashFromCurrentTier > 0) CurrentTierCorridor().ElevatorStartCollect(seconds);
    // An empty box or a full cage goes through the wait as well, because the callback is what
    // carries the trip on.
    Wait(seconds, [this] { OnCollectEachCorridor(); });
}

void ElevatorWorkerController::OnCollectEachCorridor() {
    CoinController->AddCash(cashFromCurrentTier);
    SetResourceBg();
    // The box gives up exactly what the cage has gained. This comes before GoToNextCorridor, which
    // would make CurrentTierCorridor mean the next shaft.
    CurrentTierCorridor().TakeFromBox(cashFromCurrentTier);
    const bool full = CoinController->Cash >= ElevatorModel().CapacityStat.Value();
    // The number of active shafts is read anew at each stop. With three of them, a cage that still
    // has room at tier 3 turns back.
    if (!full && ElevatorModel().CurrentTier < MineController().CorridorController->NumberActiveCorridor()) {
        GoToNextCorridor();
    } else {
        MoveBackToTop();
    }
}

void ElevatorWorkerController::MoveBackToTop() {
    MoveTo(top_, ElevatorModel().SecondsToDriveFromCurrentCorridorToTop(), [this] { TransferToElevatorHouse(); });
}

void ElevatorWorkerController::TransferToElevatorHouse() {
    const float seconds = StartHandling(CoinController->Cash);
    if (seconds > FlyingOreAfter) StartResourceToElevatorAnimation();
    Wait(seconds, [this] { OnCompleteCollecting(); });
}

void ElevatorWorkerController::OnCompleteCollecting() {
    inAnimation = false;
    StopResourceToElevator();
    // Empties the cage through TakeLoad, so it must come before the next trip, which would
    // otherwise start with the old load aboard.
    ElevatorController.CompleteCollect();
    if (!ElevatorController.ElevatorManagerController->isEmpty) StartCollecting();
}

void ElevatorWorkerController::SetResourceBg() {
    const double fill = CoinController->Cash / ElevatorModel().CapacityStat.Value();
    ResourceBg->GetNode().SetActive(fill >= 0.02);
    // With a capacity of 300, a load of 5 is under 2 percent and hides the heap, 60 shows the
    // smallest, 150 the middle one and 250 the largest. A cage filled beyond its capacity keeps
    // the largest.
    const int heap = fill < 1.0 / 3 ? 0 : fill < 2.0 / 3 ? 1 : 2;
    // The heaps are null until Start has loaded them.
    if (heaps_[heap]) ResourceBg->SetSprite(heaps_[heap]);
}

void ElevatorWorkerController::StartResourceToElevatorAnimation() {
    Node& ore = ResourceToElevator->GetNode();
    ore.SetActive(true);
    ore.SetLocalPosition({});
    // The tween loops forever, so an earlier one is stopped before its handle is overwritten.
    ResourceToElevatorTweener.Kill();
    ResourceToElevatorTweener =
        Animate(ore).LocalMoveY(FlyingOreRise, 1).SetEase(Ease::Linear).SetLoops(Forever, Loop::Restart);
}

void ElevatorWorkerController::StopResourceToElevator() {
    ResourceToElevatorTweener.Kill();
    ResourceToElevator->GetNode().SetActive(false);
}

void ElevatorWorkerController::LateUpdate() {
    // The cable hangs from the wheel in the house to the ring on the cage's roof.
    const float length = elevator_layout::CableTop - GetNode().LocalPosition().y - elevator_layout::CageRing;
    // At rest the cable is 4.3 + 2.17 - 2.1 = 4.37 long, and at the first shaft 6.45. The floor of
    // 0 keeps the size from turning negative, should the ring rise above the wheel.
    Cable->SetSize({Cable->Size().x, std::max(length, 0.0F)});
}

}  // namespace vosk
