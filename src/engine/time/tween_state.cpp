#include "engine/time/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"
#include "engine/time/frame_time.h"

namespace vosk::engine {
namespace {

constexpr double Tolerance = FrameTime::Tolerance;

/// A ball dropped on the end value. Time is counted in falls; each bounce lasts half as long as the one before.
float OutBounce(float progress) {
    constexpr float Falls = 1 + 1 + 0.5F + 0.25F;
    if (progress >= 1) return 1;
    float time = progress * Falls;
    if (time < 1) return time * time;
    time -= 1;
    float bounce = 1;
    while (time > bounce) {
        time -= bounce;
        bounce /= 2;
    }
    return 1 - time * (bounce - time);
}

}  // namespace

double Tween::State::Length() const {
    return loops == Forever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool Tween::State::Moves(const Object& object) const {
    return target.Get() == &object ||
           std::ranges::any_of(steps, [&object](const Step& step) { return step.tween->Moves(object); });
}

void Tween::State::Prefetch() const {
    constexpr std::size_t Line = 64;
    for (std::size_t offset = 0; offset < sizeof(State); offset += Line) {
        __builtin_prefetch(reinterpret_cast<const char*>(this) + offset);
    }
}

void Tween::State::PrefetchParts() const {
    owner.PrefetchLife();
    target.PrefetchLife();
    if (!steps.empty()) __builtin_prefetch(steps.data() + playedSteps_);
}

void Tween::State::PrefetchDeeper() const {
    // The node may be gone: only a target that lives is asked, once its life is at hand.
    if (placed && target.Get()) {
        placed->PrefetchPlacement();
        placed->PrefetchParentPlacement();
    }
    if (playedSteps_ < steps.size()) steps[playedSteps_].tween->Prefetch();
}

void Tween::State::Kill() {
    killed = true;
    for (const Step& step : steps) step.tween->Kill();
}

void Tween::State::Seek(double time) {
    if (!CanGoOn() || (!moved_ && time + Tolerance < delay)) return;
    moved_ = true;

    const bool over = time + Tolerance >= Length();
    std::int64_t cycle = 0;
    double timeInLoop = std::max(time - delay, 0.0);
    if (over) {
        cycle = loops - 1;
        timeInLoop = duration;
    } else if (duration > Tolerance && timeInLoop >= duration) {
        cycle = static_cast<std::int64_t>(timeInLoop / duration);
        timeInLoop -= static_cast<double>(cycle) * duration;
    }

    // A sequence plays out every loop that it crosses, so that no call is lost.
    for (; cycle_ < cycle && !steps.empty(); ++cycle_) {
        Show(duration);
        if (!CanGoOn()) return;
        if (loop == Loop::Restart) RewindSteps();
    }
    cycle_ = cycle;
    Show(timeInLoop);

    if (over && !completed && CanGoOn()) {
        completed = true;
        Run(onComplete);
    }
}

void Tween::State::Show(double timeInLoop) {
    const bool returning = loop == Loop::Yoyo && cycle_ % 2 == 1;
    const double position = returning ? duration - timeInLoop : timeInLoop;
    if (apply) {
        const auto progress = static_cast<float>(duration > 0 ? position / duration : !returning);
        apply(ease == Ease::OutBounce ? OutBounce(progress) : progress);
    } else if (position < position_) {
        UnplaySteps(position);
    } else {
        PlaySteps(position);
    }
    position_ = position;
}

void Tween::State::PlaySteps(double to) {
    // By index: a call may add steps. Those before `playedSteps_` were reached and completed, which only unplaying
    // undoes, so passing them again would change nothing.
    for (std::size_t i = playedSteps_; i < steps.size() && steps[i].start <= to + Tolerance && CanGoOn(); ++i) {
        steps[i].reached = true;
        State& step = *steps[i].tween;
        if (!step.completed) step.Seek(to - steps[i].start);
        if (step.completed && i == playedSteps_) ++playedSteps_;
    }
}

void Tween::State::UnplaySteps(double to) {
    playedSteps_ = 0;
    for (std::size_t i = steps.size(); i-- > 0;) {
        State& step = *steps[i].tween;
        const double time = to - steps[i].start;
        if (!steps[i].reached || time > step.Length()) continue;
        if (time > Tolerance) {
            step.Seek(time);
        } else {
            steps[i].reached = false;
            step.Rewind();
        }
    }
}

void Tween::State::Rewind() {
    if (moved_ && apply && IsAlive()) apply(0);
    RewindSteps();
    moved_ = false;
    completed = false;
    cycle_ = 0;
}

void Tween::State::RewindSteps() {
    UnplaySteps(0);
    position_ = 0;
}

}  // namespace vosk::engine
