#pragma once

#include <memory>
#include <vector>

#include "engine/time/tween.h"

namespace vosk::engine {

/// Holds the running tweens and moves them, in the order made. Internal to the engine.
class Tweener {
public:
    std::shared_ptr<Tween::State> Add(std::shared_ptr<Tween::State> tween, const Object& owner, const Object& target,
                                      float seconds);
    /// Calls `action` on the tweens of `target`, and on the sequences that hold one.
    void ForTarget(const Object& target, void (Tween::*action)() const);
    void Step(double delta);

private:
    std::vector<std::shared_ptr<Tween::State>> tweens_;
    std::vector<std::shared_ptr<Tween::State>> dropped_;  ///< Those that a step ends, kept for their memory.
};

}  // namespace vosk::engine
