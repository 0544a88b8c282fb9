#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/tween.h"

namespace vosk::engine {

/// A tween or a sequence, as something that can be shown at any time of its length. Times are seconds.
struct Tween::State {
    struct Step {
        double start = 0;
        std::shared_ptr<State> tween;
        bool reached = false;
    };

    Ref<const Object> owner;
    Ref<const Object> target;
    double duration = 0;  ///< Of one loop.
    double delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    Loop loop = Loop::Restart;
    Callback onComplete;

    std::function<void(float progress)> apply;  ///< Empty for a sequence or a call.
    const Node* placed = nullptr;               ///< The target, when it is a node that `apply` places.
    std::vector<Step> steps;
    double lastStepStart = 0;

    double elapsed = 0;
    bool nested = false;  ///< A sequence moves it, not the `Tweener`.
    bool paused = false;
    bool killed = false;
    bool completed = false;

    bool IsAlive() const { return !killed && owner.Runs() && target.Runs(); }
    bool IsActive() const { return !completed && IsAlive(); }
    /// With the delay and every loop; infinite for one that loops for ever.
    double Length() const;
    /// It, or one of its steps, has that target.
    bool Moves(const Object& object) const;

    // A frame moves a few hundred tweens, whose blocks and targets lie apart in memory. The tweener asks for what
    // the next ones will read in three rounds, each of which needs what the one before brought.
    /// Its block.
    void Prefetch() const;
    /// The lives of its owner and target, and its list of steps.
    void PrefetchParts() const;
    /// The placement of the node that it places and of that node's parent, and the block of the step that playing
    /// on reaches first.
    void PrefetchDeeper() const;

    void Kill();
    /// Shows it `time` after its start, passing through every step on the way, and completes it at its end.
    void Seek(double time);

private:
    bool CanGoOn() const { return !paused && IsAlive(); }
    void Show(double timeInLoop);
    void PlaySteps(double to);
    void UnplaySteps(double to);
    /// Back to before its first move, keeping the start values that it has read.
    void Rewind();
    void RewindSteps();

    bool moved_ = false;
    std::int64_t cycle_ = 0;
    double position_ = 0;          ///< From the start of a forward loop.
    std::size_t playedSteps_ = 0;  ///< The first steps, reached and completed, that playing on can pass by.
};

/// A tween made in one block with the function that it applies, which it would otherwise keep in a block of its own:
/// every frame of the tween reads that function.
template <class Apply>
struct AppliedState final : Tween::State {
    explicit AppliedState(Apply function) : applied(std::move(function)) { apply = std::ref(applied); }
    AppliedState(const AppliedState&) = delete;
    AppliedState& operator=(const AppliedState&) = delete;

    Apply applied;
};

}  // namespace vosk::engine
