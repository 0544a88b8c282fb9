#include "engine/time/tweener.h"

#include <utility>

#include "engine/time/tween_state.h"

namespace vosk::engine {
namespace {

/// How many tweens ahead of the one that moves a step asks for the memory of the next ones: their blocks this far
/// ahead, their parts half as far, and what lies deeper a quarter as far (see `Tween::State::Prefetch`).
constexpr std::size_t ReadAhead = 8;

}  // namespace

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
    // Each tween is moved and, once it is over, dropped in the same pass. The list stays whole on the way, for the
    // calls that a tween makes may read it or add to it: one dropped trades places with the next that is kept. Those
    // made on the way wait for the next frame, and are only dropped if they are over already; one that a later call
    // ends stays a frame more, which nothing sees, since an ended tween neither moves nor completes.
    const std::size_t count = tweens_.size();
    std::size_t kept = 0;
    const auto keep = [this, &kept](std::size_t i) {
        if (const Tween::State& tween = *tweens_[i]; tween.nested || !tween.IsActive()) return;
        if (kept != i) std::swap(tweens_[kept], tweens_[i]);
        ++kept;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (i + ReadAhead < count) tweens_[i + ReadAhead]->Prefetch();
        if (i + ReadAhead / 2 < count) tweens_[i + ReadAhead / 2]->PrefetchParts();
        if (i + ReadAhead / 4 < count) tweens_[i + ReadAhead / 4]->PrefetchDeeper();
        Tween::State& tween = *tweens_[i];
        if (!tween.nested && !tween.paused) {
            tween.elapsed += delta;
            tween.Seek(tween.elapsed);
        }
        keep(i);
    }
    for (std::size_t i = count; i < tweens_.size(); ++i) keep(i);

    // Destroyed only once the list is in order again, for their destructors may use it.
    dropped_.assign(std::make_move_iterator(tweens_.begin() + static_cast<std::ptrdiff_t>(kept)),
                    std::make_move_iterator(tweens_.end()));
    tweens_.resize(kept);
    dropped_.clear();
}

}  // namespace vosk::engine
