/*
 * Runs a miner's trip as a chain of timed steps: the walk to the rock, the digging, the walk back
 * and the delivery, where the callback of one step starts the next. `CorridorWorkerState` tells
 * which step he is in, and `inAnimation` holds from the first walk until the delivery. The model's
 * durations are read as a step begins, so a change to them counts from the next step. The shaft is
 * told when the digging starts, when it ends and when the load arrives.
 */
#include "mine/shafts/corridor_worker_controller.h"
#include "data/constants/animation.h"

#include "engine/render/skeleton_animation.h"
#include "engine/world/collider.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/mine_layout.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/station_hints.h"
#include "mine/station_view.h"
#include "model/stations/corridor_model.h"
#include "shell/game.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

constexpr float FigureScale = 0.85F;
constexpr Color Shaded{0.8F, 0.8F, 0.8F, 1};

// Places 0 to 3 dig, 4 to 6 smash, and 7 and up drill. The bounds 4 and 7 are also those at which
// `RarityOfSkin` changes the rarity.
std::string_view DigAnimationOf(int skinIndex) {
    if (skinIndex >= 7) return ANIMATION::CORRIDOR_WORKER_DRILL;
    return skinIndex >= 4 ? ANIMATION::CORRIDOR_WORKER_SMASH : ANIMATION::CORRIDOR_WORKER_DIG;
}

}  // namespace

void CorridorWorkerController::BuildView(Node& root) {
    using namespace ui;
    root.Add<CorridorWorkerController>();
    // The tap box shrinks by the same factor as the figure, so that the two match: 0.62 * 0.85 =
    // 0.527 to either side and 1.6 * 0.85 = 1.36 high.
    root.Add<Collider>(Rect{VoskBox.min * FigureScale, VoskBox.max * FigureScale});
    root.SetTag(tags::Traveller);
    Figure("Skeletons/Miner", ANIMATION::CORRIDOR_WORKER_IDLE, mine_order::Workers)
        .Scale(FigureScale)
        .Set<SkeletonAnimation>([](SkeletonAnimation& figure) { figure.SetFlipX(true); })
        .With({Face()})
        .Into(root);
}

void CorridorWorkerController::Start() {
    CrewWorker::Start();
    // The shaft must have set `corridorDeltaX` before this runs, or he rests in the wrong place
    // until his first trip is over.
    GetNode().SetLocalX(corridorDeltaX);
    // With the sack thrown into the box he turns back to the rock face, where he waits for the next trip.
    skeletonAnimation().Completed.Add(*this, [this](const std::string& animation) {
        // The name picks out the end of the throw from other animations that complete. The state
        // matters too: if he has been sent off again during the throw, he already has a new
        // direction to keep.
        if (animation == ANIMATION::CORRIDOR_WORKER_TRANSITION_WALKBAG_IDLE &&
            CorridorWorkerState == CorridorWorkerState::Idle) {
            skeletonAnimation().SetFlipX(true);
        }
    });
}

void CorridorWorkerController::StandInRow(int row) {
    CrewWorker::StandInRow(row);
    // Set for both cases, so a miner who moves up to row 0 loses his shade.
    skeletonAnimation().SetColor(row == 0 ? colors::White : Shaded);
}

void CorridorWorkerController::Wear(int skinIndex) {
    SkeletonAnimation& figure = skeletonAnimation();
    const char* skin = ANIMATION::WORKER_SKIN.at(skinIndex);
    if (figure.Skin() == skin) return;
    figure.SetSkin(skin);
    const std::string_view dig = DigAnimationOf(skinIndex);
    if (dig == digAnimation) return;
    digAnimation = dig;
    // Only a miner in the middle of his dig needs the new loop at once; otherwise `StartDigging`
    // picks it up. Passing on the present time scale keeps a manager's faster pace. A change of
    // skin from 3 to 4 gets here, one from 4 to 5 returns above.
    if (CorridorWorkerState == CorridorWorkerState::WorkingOnStones) PlayLoop(digAnimation, figure.TimeScale());
}

// The tap itself starts no trip: it marks and logs a start if the crew is at rest, and leaves the
// rest to the shaft.
void CorridorWorkerController::OnTap() {
    if (!CorridorLevelController->CorridorWorkerControllers.IsWorking()) {
        CorridorWorkerState = CorridorWorkerState::Clicked;
        LogStartWork(ManagerArea::Corridor);
    }
    CorridorLevelController->CheckStartWork();
}

void CorridorWorkerController::StartMining() {
    inAnimation = true;
    CorridorWorkerState = CorridorWorkerState::WalkingFromStorageToStones;
    Tutorial().RemoveTutorial(TutorialType::WorkerCorridor, true);
    SkeletonAnimation& figure = skeletonAnimation();
    // Asked before `WalkTo`, which is handed the walk loop: afterwards the idle pose could no
    // longer be recognised.
    const bool fromRest = figure.AnimationName() == ANIMATION::CORRIDOR_WORKER_IDLE;
    figure.SetFlipX(true);
    WalkTo(corridorDeltaX + corridorLength, CorridorWorkerModel->SecondsOneWayStat.Value(),
           ANIMATION::CORRIDOR_WORKER_WALK, [this] { StartDigging(); });
    // From a standstill he crouches into his first step.
    if (fromRest) LeadInto(ANIMATION::CORRIDOR_WORKER_TRANSITION_IDLE_WALK, ANIMATION::CORRIDOR_WORKER_WALK);
}

void CorridorWorkerController::StartDigging() {
    CorridorWorkerState = CorridorWorkerState::WorkingOnStones;
    // A manager who speeds up the digging is seen to: the swings come faster.
    const auto factor =
        static_cast<float>(CorridorLevelController->CorridorModel->BonusContainer.TotalGainPerSecondFactor());
    // This sets the pace, and `LeadInto` then puts the transition in front of the loop. A factor
    // of 2 doubles the pace, while one of 0.5 is raised to 1.
    PlayLoop(digAnimation, factor > 1 ? factor : 1);
    LeadInto(ANIMATION::CORRIDOR_WORKER_TRANSITION_WALK_DIG, digAnimation);
    // Read once for both the bar and the wait, so that they run for the same time.
    const double seconds = CorridorWorkerModel->SecondsTillCapacityReachedStat.Value();
    CorridorLevelController->RunProgressBar(static_cast<float>(seconds));
    Wait(seconds, [this] { StartWalkBack(); });
}

void CorridorWorkerController::LeadInto(std::string_view transition, std::string_view loop) {
    SkeletonAnimation& figure = skeletonAnimation();
    figure.SetAnimation(transition, false);
    // Queued behind the transition; setting it here would cut the transition off.
    figure.AddAnimation(loop, true);
}

void CorridorWorkerController::StartWalkBack() {
    skeletonAnimation().SetFlipX(false);
    CorridorWorkerState = CorridorWorkerState::WalkingFromStonesToStorage;
    CorridorLevelController->ChangeSandSprite();
    WalkTo(corridorDeltaX, CorridorWorkerModel->SecondsOneWayStat.Value(), ANIMATION::CORRIDOR_WORKER_WALKBAG,
           [this] { OnCompleteMining(); });
}

void CorridorWorkerController::OnCompleteMining() {
    // Both are reset before the shaft is told in the last line, so that a trip started from there
    // is not marked as over again.
    inAnimation = false;
    CorridorWorkerState = CorridorWorkerState::Idle;
    // He throws the sack into the box before he turns round (see `Start`).
    SkeletonAnimation& figure = skeletonAnimation();
    // Undoes the pace that the trip left behind, for the throw and the idle loop alike.
    figure.SetTimeScale(1);
    figure.SetAnimation(ANIMATION::CORRIDOR_WORKER_TRANSITION_WALKBAG_IDLE, false);
    figure.AddAnimation(ANIMATION::CORRIDOR_WORKER_IDLE, true);
    // The capacity is read on delivery, so a change during the trip counts for the whole load.
    CorridorLevelController->OnWorkerComplete(*this, CorridorWorkerModel->CapacityStat.Value());
}

}  // namespace vosk
