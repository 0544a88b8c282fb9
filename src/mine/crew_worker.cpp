#include "mine/crew_worker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/skeleton_animation.h"
#include "mine/mine_layout.h"

namespace vosk {
namespace {

/// How fast a planted foot slides back in the vosks' stride, in world units a second at a time scale of 1 and a scale
/// of 1: 66 units of the skeleton in 0.25 s, at 0.6 design pixels a unit.
constexpr float StrideSpeed = 66 * 0.6F / 0.25F / 100;
/// Past these the stride would look frantic, or like wading.
constexpr float FastestStride = 4;
constexpr float SlowestStride = 0.35F;

// A row further back stands this much higher, in world units, and this share smaller; rows past the deepest stand with
// it.
constexpr float RowLift = 0.08F;
constexpr float RowShrink = 0.05F;
constexpr int DeepestRow = 4;

}  // namespace

void CrewWorker::StandInRow(int row) {
    SkeletonAnimation& figure = skeletonAnimation();
    figure.SetSortingOrder(mine_order::Workers - row);
    // Each row stands a step further back, a little higher and smaller, so that a crew shows every head.
    Node& body = figure.GetNode();
    if (frontScale_ == 0) frontScale_ = body.Scale().x;
    const auto depth = static_cast<float>(std::min(row, DeepestRow));
    body.SetLocalY(RowLift * depth);
    body.SetScale(frontScale_ * (1 - RowShrink * depth));
}

void CrewWorker::StartWithDelay() {
    inAnimation = true;
    Wait(delayTime, [this] { StartTrip(); });
}

void CrewWorker::WalkTo(float x, double seconds, std::string_view animation, Callback next) {
    const float distance = std::abs(x - GetNode().LocalPosition().x);
    const float scale = std::abs(skeletonAnimation().GetNode().ToWorld().xAxis.x);
    float pace = 1;
    if (seconds > 0 && distance > 0 && scale > 0) {
        pace = std::clamp(distance / static_cast<float>(seconds) / (StrideSpeed * scale), SlowestStride, FastestStride);
    }
    PlayLoop(animation, pace);
    MoveTo({x, GetNode().LocalPosition().y}, seconds, std::move(next));
}

void CrewWorker::PlayLoop(std::string_view animation, float timeScale) {
    SkeletonAnimation& skeleton = skeletonAnimation();
    if (skeleton.AnimationName() != animation) skeleton.SetAnimation(animation, true);
    skeleton.SetTimeScale(timeScale);
}

}  // namespace vosk
