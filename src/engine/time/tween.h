#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/listeners.h"
#include "engine/core/math.h"

namespace vosk::engine {

class Graphic;
class Node;

enum class Ease { Linear, OutBounce };
enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

/// A handle to a change over game time. The tween runs whether or not a handle is kept and whether or not its target is
/// active, and ends without completing when it is killed or its owner or target is destroyed or frozen. It reads its
/// start value when it first moves (after its delay), and never moves or completes inside the call that made it.
/// An empty or stale handle is harmless.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Before the first loop only.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween OnComplete(Callback callback) const;

    void Kill() const;
    void Pause() const;
    void Play() const;
    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;

    std::weak_ptr<State> state_;
};

/// Tweens, waits and calls, one after another. It takes over the tweens given to it; each reads its start value when
/// the sequence first reaches it. Add every step at once. A step whose target is gone is skipped.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with the step before it.
    Sequence Join(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback callback) const;
};

/// Calls `apply` each frame with the eased progress, from 0 to 1.
Tween TweenProgress(const Object& owner, float seconds, std::function<void(float progress)> apply);

/// Tweens of a node's placement. `Kill`, `Pause` and `Play` reach every tween of that node, whoever owns it,
/// and the whole of a sequence that holds one.
class NodeTweens {
public:
    NodeTweens(const Object& owner, Node& target) : owner_(owner), target_(target) {}

    Tween Move(Vec2 to, float seconds) const;
    Tween MoveX(float to, float seconds) const;
    Tween MoveY(float to, float seconds) const;
    Tween LocalMove(Vec2 to, float seconds) const;
    Tween LocalMoveX(float to, float seconds) const;
    Tween LocalMoveY(float to, float seconds) const;
    Tween AnchoredMove(Vec2 to, float seconds) const;
    Tween AnchoredMoveX(float to, float seconds) const;
    Tween AnchoredMoveY(float to, float seconds) const;
    Tween Scale(Vec2 to, float seconds) const;
    Tween Scale(float to, float seconds) const { return Scale({to, to}, seconds); }
    Tween ScaleX(float to, float seconds) const;
    Tween ScaleY(float to, float seconds) const;
    /// Through every degree on the way, so 360 is a full turn.
    Tween Rotate(float toDegrees, float seconds) const;
    Tween Resize(Vec2 to, float seconds) const;

    void Kill() const;
    void Pause() const;
    void Play() const;

private:
    const Object& owner_;
    Node& target_;
};

/// Tweens of the colour of an image, sprite, text or skeleton.
class GraphicTweens {
public:
    GraphicTweens(const Object& owner, Graphic& target) : owner_(owner), target_(target) {}

    Tween Tint(Color to, float seconds) const;
    Tween Fade(float toAlpha, float seconds) const;

    void Kill() const;

private:
    const Object& owner_;
    Graphic& target_;
};

}  // namespace vosk::engine
