#include "mine/station_worker.h"
#include "data/constants/analytic_event.h"

#include <algorithm>

#include "engine/render/skeleton_animation.h"
#include "engine/time/frame_time.h"
#include "shell/analytics.h"
#include "shell/game.h"

namespace vosk {
namespace {

constexpr float HopSeconds = 0.09F;

}  // namespace

void StationWorker::OnPointerClick(const PointerEvent&) {
    if (CheckClickCanvas()) return;
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
    const bool busy = inAnimation;
    OnTap();
    if (busy) Hop();
}

void StationWorker::Hop() {
    // A worker already on his way answers a tap with a little hop: heard, and busy.
    Node& figure = skeletonAnimation().GetNode();
    if (hop_.IsActive()) return;
    const Vec2 rest = figure.Scale();
    hop_ = NewSequence()
               .Append(Animate(figure).Scale(Vec2{rest.x * 0.92F, rest.y * 1.12F}, HopSeconds))
               .Append(Animate(figure).Scale(rest, HopSeconds));
}

void StationWorker::LogStartWork(ManagerArea area) {
    Analytics().LogEvent(ANALYTIC_EVENT::CLICK_WORKER_START_WORK, "area", NameOf(area));
}

CollectibleRarity StationWorker::RarityOfSkin(int skinIndex) {
    if (skinIndex >= 9) return CollectibleRarity::Legendary;
    if (skinIndex >= 7) return CollectibleRarity::Epic;
    return skinIndex >= 4 ? CollectibleRarity::Rare : CollectibleRarity::Common;
}

void StationWorker::Wait(double seconds, Callback next) {
    MoveTo(GetNode().LocalPosition(), seconds, std::move(next));
}

void StationWorker::MoveTo(Vec2 local, double seconds, Callback next) {
    Animate().LocalMove(local, BeginStep(seconds)).SetEase(Ease::Linear).OnComplete([this, next = std::move(next)] {
        endFrame_ = Time().frame;
        next();
    });
}

float StationWorker::BeginStep(double seconds) {
    const FrameTime& time = Time();
    // A step that follows straight on from another starts when that one was due, not when its frame came.
    const double start = endFrame_ == time.frame ? stepEnd_ : time.game;
    stepEnd_ = start + std::max(seconds, 0.0);
    return static_cast<float>(std::max(stepEnd_ - time.game, 0.0));
}

}  // namespace vosk
