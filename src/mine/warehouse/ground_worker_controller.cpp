/*
 * Drives one transporter through his round trip as a chain of callbacks, in which each walk or
 * wait starts the next step when it ends. GroundWorkerState changes at the start of each step, and
 * the warehouse and Wear read it to tell who is loading or walking. The load is reserved at the
 * elevator house on arrival, moved to the cart when loading ends, and handed to the warehouse
 * after unloading. extractionCash carries the amount through all of this, and it sets the time
 * both for loading and for unloading.
 */
#include "mine/warehouse/ground_worker_controller.h"
#include "data/constants/animation.h"

#include "engine/render/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/world/collider.h"
#include "engine/world/sprite_renderer.h"
#include "mine/boosts/boost_controller.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/house_props.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/station_hints.h"
#include "mine/station_view.h"
#include "mine/warehouse/ground_controller.h"
#include "shell/game.h"
#include "shell/ui/layers.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/progress_bar_controller.h"

namespace vosk {
namespace {

constexpr float FigureScale = 0.85F;
/// From the warehouse to the elevator house.
constexpr float RoundLength = 3.5F;
/// The middle of the cart's rim, in front of him: 176 and 92 units of the skeleton, at 0.6 design pixels each.
constexpr Vec2 CartRim{1.056F * FigureScale, 0.552F * FigureScale};
// Handed to FlyUpAnimation as the height a delivery's amount climbs.
constexpr float DeliveryRise = 3;

// Holds views, not copies, and Wear stores them in the transporter, so the names they refer to
// must outlive him.
struct Gait {
    std::string_view idle;
    std::string_view walk;
};

// Common leaves the switch and takes the plain pair at the end, as would a rarity without a case
// of its own.
Gait GaitOf(CollectibleRarity rarity) {
    switch (rarity) {
        case CollectibleRarity::Rare: return {ANIMATION::GROUND_WORKER_IDLE_RARE, ANIMATION::GROUND_WORKER_WALK_RARE};
        case CollectibleRarity::Epic: return {ANIMATION::GROUND_WORKER_IDLE_EPIC, ANIMATION::GROUND_WORKER_WALK_EPIC};
        case CollectibleRarity::Legendary:
            return {ANIMATION::GROUND_WORKER_IDLE_LEGENDARY, ANIMATION::GROUND_WORKER_WALK_LEGENDARY};
        case CollectibleRarity::Common: break;
    }
    return {ANIMATION::GROUND_WORKER_IDLE, ANIMATION::GROUND_WORKER_WALK};
}

}  // namespace

void GroundWorkerController::BuildView(Node& root) {
    using namespace ui;
    // Added before the box is built, because the FIELD entries below fill the pointers of this
    // very object.
    auto& transporter = root.Add<GroundWorkerController>();
    root.Add<Collider>(Rect{{-1.9F * FigureScale, 0}, {0.62F * FigureScale, 1.6F * FigureScale}});
    root.SetTag(tags::Traveller);
    Box({
            Figure("Skeletons/Transporter", ANIMATION::GROUND_WORKER_IDLE, mine_order::Workers)
                .Scale(FigureScale)
                .With({Face()}),
            WorldSprite({}, mine_order::CartLoad)
                .Place(-CartRim.x, CartRim.y)
                .Hidden()
                .As(FIELD(transporter.ResourceSprite)),
            OreLabel(1.6F).Place(-0.4F, 1.72F).As(FIELD(transporter.CoinController)),
            WorkBar().Place(-0.4F, 2.08F).As(FIELD(transporter.ProgressBarController)),
        })
        .Onto(root);
}

// The cart begins empty, so its ore stays hidden, and the label shows only if there is cash.
// groundDeltaX has to be set by now, as it decides where he stands.
void GroundWorkerController::Start() {
    const std::string& ore = MineController().MineResourceName;
    ResourceSprite->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_RESOURCE(ore)[0]));
    ResourceSprite->GetNode().SetActive(false);
    CoinController->SetCoinType(CurrentCoinType());
    CoinController->hideWhenNoCash = true;
    CoinController->GetNode().SetActive(CoinController->Cash > 0);
    GetNode().SetLocalX(-groundDeltaX);
}

CoinController& GroundWorkerController::ElevatorHouseCoinController() const {
    return *MineController().ElevatorController->ElevatorHouseCoinController;
}

// Changes look without breaking the trip. Both animation names are stored before the early return,
// so the next leg finds them even when the skin is already worn. After a real change the loop is
// restarted to match the state: walking on either leg, idle otherwise.
void GroundWorkerController::Wear(int skinIndex) {
    const Gait gait = GaitOf(RarityOfSkin(skinIndex));
    animationIdle = gait.idle;
    animationWalk = gait.walk;
    SkeletonAnimation& figure = skeletonAnimation();
    const char* skin = ANIMATION::WORKER_SKIN.at(skinIndex);
    if (figure.Skin() == skin) return;
    figure.SetSkin(skin);
    const bool walking = GroundWorkerState == GroundWorkerState::WalkingToHouse ||
                         GroundWorkerState == GroundWorkerState::WalkingToElevator;
    figure.SetAnimation(walking ? animationWalk : animationIdle, true);
}

// A tap during a trip must not overwrite the trip's state, so Clicked is set only when he is free.
// The crew is asked to start in both cases, which lets a tap on a busy transporter still set
// others going.
void GroundWorkerController::OnTap() {
    if (!inAnimation) {
        GroundWorkerState = GroundWorkerState::Clicked;
        LogStartWork(ManagerArea::Ground);
    }
    GroundController->CheckStartWork();
}

void GroundWorkerController::StartMoving() {
    inAnimation = true;
    GroundWorkerState = GroundWorkerState::WalkingToElevator;
    Tutorial().RemoveTutorial(TutorialType::WorkerGround, true);
    // Both legs share the same offset: with a groundDeltaX of 0.3 he walks from -0.3 to -3.8 and
    // later back to -0.3.
    WalkTo(-groundDeltaX - RoundLength, GroundWorkerModel->SecondsOneWayStat.Value(), animationWalk,
           [this] { StartCollecting(); });
}

// Time follows the load: 60 at 20 per second runs the bar for 3 seconds. An empty load gives 0
// seconds, so the trip goes straight on.
float GroundWorkerController::StartHandling() {
    PlayLoop(animationIdle);
    const auto seconds = static_cast<float>(extractionCash / GroundWorkerModel->LoadingPerSecondStat.Value());
    ProgressBarController->Run(seconds);
    return seconds;
}

// Lowering loadableCash at once keeps two transporters from counting on the same ore. With 100 in
// the house and a capacity of 60, the first reserves 60, the second gets the remaining 40, and a
// third gets 0 and walks back empty.
void GroundWorkerController::StartCollecting() {
    GroundWorkerState = GroundWorkerState::Loading;
    vosk::CoinController& house = ElevatorHouseCoinController();
    // What others have reserved is theirs; a rounding below zero is nobody's.
    extractionCash = std::max(std::min(GroundWorkerModel->CapacityStat.Value(), house.loadableCash), 0.0);
    house.loadableCash -= extractionCash;
    const float seconds = StartHandling();
    if (extractionCash > 0) MineController().ElevatorController->Props->StartSquirrelAnimation(seconds);
    Wait(seconds, [this] { StartMoveBack(); });
}

void GroundWorkerController::StartMoveBack() {
    // Must change before CheckWorkerLoading below, or he would still count as loading himself.
    GroundWorkerState = GroundWorkerState::WalkingToHouse;
    vosk::CoinController& house = ElevatorHouseCoinController();
    // The reservation is given back just before UseCash takes the same amount for good, so it
    // doesn't outlive the loading.
    house.loadableCash += extractionCash;
    house.UseCash(extractionCash);
    CoinController->AddCash(extractionCash);
    ResourceSprite->GetNode().SetActive(CoinController->Cash > 0);
    GroundController->CheckWorkerLoading();
    skeletonAnimation().SetFlipX(true);
    // The load is a node of its own and doesn't turn with the flipped figure, so it is moved to
    // the other side by hand. OnCompleteCollecting moves it back.
    ResourceSprite->GetNode().SetLocalX(CartRim.x);
    WalkTo(-groundDeltaX, GroundWorkerModel->SecondsOneWayStat.Value(), animationWalk,
           [this] { TransferToWareHouse(); });
}

void GroundWorkerController::TransferToWareHouse() {
    GroundWorkerState = GroundWorkerState::Unloading;
    Wait(StartHandling(), [this] { OnCompleteCollecting(); });
}

// He is made idle again before the warehouse is told, because OnWorkerComplete may send him off at
// once and a later reset would spoil the new trip.
void GroundWorkerController::OnCompleteCollecting() {
    inAnimation = false;
    skeletonAnimation().SetFlipX(false);
    ResourceSprite->GetNode().SetLocalX(-CartRim.x);
    PlayLoop(animationIdle);
    ResourceSprite->GetNode().SetActive(false);
    GroundWorkerState = GroundWorkerState::Waiting;
    // Has to come before OnWorkerComplete, which empties the cart this amount is read from.
    if (CoinController->Cash > 0) ShowDelivery();
    GroundController->OnWorkerComplete(*this);
}

// Shows the load without the boost and puts the factor on a second line, so the label reads 50 and
// x 2 where the player is paid 100.
void GroundWorkerController::ShowDelivery() {
    vosk::CoinController& label = CopyLabel();
    std::string text = NumberFormatter::MinifyFormat(CoinController->Cash);
    const BoostController& boosts = *Game().BoostController;
    if (boosts.HaveBoost()) {
        text += "\n            <color=\"yellow\">x " + NumberFormatter::MinifyIncomeFactor(boosts.TotalBoostFactor()) +
                " " + DATA_RESOURCES::TEXT_SPRITE::BOLT;
    }
    label.Cash = CoinController->Cash;
    label.SetText(std::move(text));
    label.FlyUpAnimation(DeliveryRise, true);
    GroundController->AddDelivery(label);
}

// The copy hangs on the warehouse, not on the transporter, so it stays behind when he walks off.
// He is himself a child of the warehouse, so adding his position to the label's gives the right
// spot: -0.3 and -0.4 make -0.7.
CoinController& GroundWorkerController::CopyLabel() const {
    // Large, and outlined, over sky or wall; with room for a second line, with the boost.
    Node& copy =
        ui::WorldCoin(CurrentCoinType(), ui::Large, {3.6F, 1.3F}, mine_order::Labels).Into(GroundController->GetNode());
    copy.SetTag(tags::Traveller);
    copy.SetLocalPosition(GetNode().LocalPosition() + CoinController->GetNode().LocalPosition());
    copy.SetScale(CoinController->GetNode().Scale());
    return *copy.Get<vosk::CoinController>();
}

}  // namespace vosk
