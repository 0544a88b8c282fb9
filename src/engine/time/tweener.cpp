#include "engine/time/tweener.h"

#include "engine/core/take_if.h"
#include "engine/time/tween_state.h"

namespace vosk::engine {

std::shared_ptr<Tween::State> Tweener::Add(std::shared_ptr<Tween::State> state, const Object& owner,
                                           const Object& target, float seconds) {
    const auto& tween = tweens_.emplace_back(std::move(state));
    tween->owner = owner;
    tween->target = target;
    tween->duration = seconds > 0 ? seconds : 0;
    return tween;
}

void Tweener::ForTarget(const Object& target, void (Tween::*action)() const) {
    for (const auto& tween : tweens_) {
        if (!tween->nested && tween->Moves(target)) (Tween(tween).*action)();
    }
}

void Tweener::Step(double delta) {
    // Those made on the way wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween::State& tween = *tweens_[i];
        if (tween.nested || tween.paused) continue;
        tween.elapsed += delta;
        tween.Seek(tween.elapsed);
    }
    TakeIf(tweens_, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

}  // namespace vosk::engine
