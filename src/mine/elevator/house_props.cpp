/*
 * Shows the ore pouring at the elevator house and the helper at work while a load lasts.
 * StartSquirrelAnimation and StopSquirrelAnimation frame a pour: isRunning tells that one is under
 * way, and isRunningForward that the lever is still swinging forward. A stop that comes during the
 * swing hides the ore at once but leaves the lever to OnSquirrelMoveForward, which lets it back
 * when the swing ends. On Sand the helper has no lever and simply loops.
 */
#include "mine/elevator/house_props.h"
#include "data/constants/animation.h"

#include "engine/render/skeleton_animation.h"
#include "mine/character_controller_sekeleton.h"
#include "mine/elevator/elevator_layout.h"
#include "mine/mine_layout.h"
#include "mine/station_view.h"

namespace vosk {
namespace {

/// Ore pours faster for a short load, so that it is seen to end with it.
constexpr float ShortPour = 0.5F;
constexpr float PourPace = 1.5F;

}  // namespace

void HouseProps::BuildView(Node& root) {
    using namespace ui;
    auto& props = root.Add<HouseProps>();
    // In the order of the continents' indexes, by which the helper is picked. His place is
    // relative to the chute: 2.55 - 1.95 = 0.6 to the right and 3.28 - 1.78 = 1.5 up.
    constexpr std::array Helpers{"Skeletons/Squirrel", "Skeletons/Elephant", "Skeletons/Pulley"};
    const bool loops = CurrentContinent() == ContinentType::Sand;
    Box({
            Prop("Skeletons/OrePile", ANIMATION::COMMON_ANIMATION, mine_order::Effects)
                .Hidden()
                .As(FIELD(props.MineResource)),
            Prop(Helpers.at(Index(CurrentContinent())),
                 loops ? ANIMATION::COMMON_ANIMATION : ANIMATION::SQUIRREL_BACKWARD, mine_order::Houses + 2)
                .Place(elevator_layout::Helper.x - elevator_layout::Chute.x,
                       elevator_layout::Helper.y - elevator_layout::Chute.y)
                .As(FIELD(props.Helper)),
        })
        .Onto(root);
}

void HouseProps::Awake() {
    BaseMineController::Awake();
    SkeletonAnimation& helper = Helper->skeletonAnimation();
    if (HelperLoops()) {
        helper.SetAnimation(ANIMATION::COMMON_ANIMATION, false);
    } else {
        // At rest with the lever back.
        helper.SetAnimation(ANIMATION::SQUIRREL_BACKWARD, false);
        // The swing back completes too, so the name is checked to let only the forward one
        // through.
        helper.Completed.Add(*this, [this](const std::string& animation) {
            if (animation == ANIMATION::SQUIRREL_FORWARD) OnSquirrelMoveForward();
        });
    }
}

void HouseProps::SetOre(std::string_view skin) {
    MineResource->skeletonAnimation().SetSkin(skin);
}

void HouseProps::StartSquirrelAnimation(float duration) {
    // A call during a pour changes nothing: the pace stays that of the load that began it.
    if (isRunning) return;
    isRunning = true;
    isRunningForward = true;
    MineResource->GetNode().SetActive(true);
    SkeletonAnimation& pile = MineResource->skeletonAnimation();
    // A load of 0.25 s plays at 4 and one of 0.4 s at 2.5; from 0.5 s on the pace is 1.5. The
    // duration must be above 0.
    pile.SetTimeScale(duration < ShortPour ? 1 / duration : PourPace);
    pile.SetAnimation(ANIMATION::COMMON_ANIMATION, true);
    SkeletonAnimation& helper = Helper->skeletonAnimation();
    if (HelperLoops()) {
        helper.SetAnimation(ANIMATION::COMMON_ANIMATION, true);
    } else {
        helper.SetAnimation(ANIMATION::SQUIRREL_FORWARD, false);
    }
}

void HouseProps::OnSquirrelMoveForward() {
    isRunningForward = false;
    // The load still goes on, so the lever is held forward until the stop.
    if (isRunning) return;
    // The stop came during the swing and has already cleared isRunning. It is set again so that
    // the second stop gets past its own check and, with the swing over, lets the lever back.
    isRunning = true;
    StopSquirrelAnimation();
}

void HouseProps::StopSquirrelAnimation() {
    MineResource->GetNode().SetActive(false);
    if (!isRunning) return;
    isRunning = false;
    if (HelperLoops()) {
        // Playing it once without a loop lets the helper come to rest.
        Helper->skeletonAnimation().SetAnimation(ANIMATION::COMMON_ANIMATION, false);
    } else if (!isRunningForward) {
        LetLeverBack();
    }
}

void HouseProps::LetLeverBack() {
    SkeletonAnimation& helper = Helper->skeletonAnimation();
    // Only a lever that is forward goes back, so the return is not played twice.
    if (helper.AnimationName() == ANIMATION::SQUIRREL_FORWARD) helper.SetAnimation(ANIMATION::SQUIRREL_BACKWARD, false);
}

}  // namespace vosk
