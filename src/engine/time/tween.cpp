/*
 * Builds and steers tweens through handles that hold their state weakly; the setters lock it and
 * change nothing when it is gone. New states go through `Tweener::Add`. A sequence is a tween
 * whose state lists steps with their start times: `duration` is the end so far, and
 * `lastStepStart` is where a joined step begins.
 */
#include "engine/time/tween.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/time/tween_state.h"
#include "engine/time/tweener.h"

namespace vosk::engine {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0F);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto state = state_.lock()) {
        // Any negative count means `Forever`, and 0 plays once.
        state->loops = count < 0 ? Forever : std::max(count, 1);
        state->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->Kill();
}

void Tween::Pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::Play() const {
    if (const auto state = state_.lock()) state->paused = false;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsActive() && !state->paused;
}

Sequence::Sequence(const Object& owner) : Tween(Use<Tweener>().Add(std::make_shared<State>(), owner, owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // `Wait(0)` moves `lastStepStart` to the end so far: after joined steps of 2 and 3 seconds the
    // new one starts at 3.
    return Wait(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto state = state_.lock();
    const auto step = tween.state_.lock();
    if (!state) {
        // With the sequence gone, the step would otherwise run on its own.
        tween.Kill();
    } else if (step) {
        step->nested = true;
        state->steps.push_back({state->lastStepStart, step});
        state->duration = std::max(state->duration, state->lastStepStart + step->Length());
    }
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (const auto state = state_.lock()) {
        // A tween joined after a wait starts with the wait, not behind it.
        state->lastStepStart = state->duration;
        state->duration += std::max(seconds, 0.0F);
    }
    return *this;
}

Sequence Sequence::Call(Callback callback) const {
    const auto state = state_.lock();
    if (!state || !state->IsAlive()) return *this;
    // The call is an empty sequence of length 0 that runs the callback on completing, so it adds
    // no time to the steps.
    return Append(Sequence(*state->owner).OnComplete(std::move(callback)));
}

Tween TweenProgress(const Object& owner, float seconds, std::function<void(float progress)> apply) {
    const auto state = Use<Tweener>().Add(std::make_shared<Tween::State>(), owner, owner, seconds);
    state->apply = std::move(apply);
    return Tween(state);
}

}  // namespace vosk::engine
