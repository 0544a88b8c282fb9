/*
 * Turns a wish such as moving, scaling or tinting into a running tween. A method picks a getter
 * and a setter, `TweenValue` wraps them in a function of progress, and the `Tweener` takes the
 * state that holds it. From then on `Tweener::Step` drives that function through `State::Seek`.
 * Kill, Pause and Play go the other way: they look up the tweens by their target, through
 * `ForTarget`.
 */
#include <optional>
#include <type_traits>

#include "engine/core/service.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"
#include "engine/time/tween_state.h"
#include "engine/time/tweener.h"

namespace vosk::engine {
namespace {

/// Tweens the value that `get` and `set` reach on `target`, and ends exactly on `to`.
template <class Target, class Value, class Get, class Set>
Tween TweenValue(const Object& owner, Target& target, Get get, Set set, Value to, float seconds) {
    // The start value is read on the first call, not when the tween is made, so a delayed tween or
    // a later step of a sequence sets out from where the target is by then. It is kept afterwards,
    // so rewinding with progress 0 leads back to the same start.
    auto apply = [&target, get, set, to, from = std::optional<Value>()](float progress) mutable {
        if (!from) from = std::invoke(get, target);
        // At progress 1 `to` itself is written, since blending floats may miss it by a rounding
        // error.
        std::invoke(set, target, progress == 1 ? to : Lerp(*from, to, progress));
    };
    auto state = std::make_shared<AppliedState<decltype(apply)>>(std::move(apply));
    // Only nodes have a placement for `PrefetchDeeper` to ask for; a tween of a graphic leaves
    // this null.
    if constexpr (std::is_same_v<Target, Node>) state->placed = &target;
    return Tween(Use<Tweener>().Add(std::move(state), owner, target, seconds));
}

/// A vector of a node's placement.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);

    Tween Whole(const Object& owner, Node& node, Vec2 to, float seconds) const {
        return TweenValue(owner, node, get, set, to, seconds);
    }

    /// The other axis stays free for others to move.
    Tween Along(float Vec2::*axis, const Object& owner, Node& node, float to, float seconds) const {
        // Both functions hold a copy of the property, for the tween calls them long after this
        // method has returned.
        const auto getAxis = [*this, axis](const Node& target) { return (target.*get)().*axis; };
        const auto setAxis = [*this, axis](Node& target, float value) {
            // Both axes are read afresh on each call: if another tween has just moved the node to
            // (3, 7), an x of 4 writes (4, 7) and leaves that y alone.
            Vec2 whole = (target.*get)();
            whole.*axis = value;
            (target.*set)(whole);
        };
        return TweenValue(owner, node, getAxis, setAxis, to, seconds);
    }
};

// Getter and setter must speak of the same space, or the first frame would make the node jump.
constexpr Property World{&Node::Position, &Node::SetPosition};
constexpr Property Local{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property Anchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property Scaling{&Node::Scale, &Node::SetScale};
constexpr Property Box{&Node::Size, &Node::SetSize};

}  // namespace

Tween NodeTweens::Move(Vec2 to, float seconds) const {
    return World.Whole(owner_, target_, to, seconds);
}

Tween NodeTweens::MoveX(float to, float seconds) const {
    return World.Along(&Vec2::x, owner_, target_, to, seconds);
}

Tween NodeTweens::MoveY(float to, float seconds) const {
    return World.Along(&Vec2::y, owner_, target_, to, seconds);
}

Tween NodeTweens::LocalMove(Vec2 to, float seconds) const {
    return Local.Whole(owner_, target_, to, seconds);
}

Tween NodeTweens::LocalMoveX(float to, float seconds) const {
    const auto localX = [](const Node& node) { return node.LocalPosition().x; };
    // The node can set this axis by itself, so the other one need not be read and written back as
    // in `Along`.
    return TweenValue(owner_, target_, localX, &Node::SetLocalX, to, seconds);
}

Tween NodeTweens::LocalMoveY(float to, float seconds) const {
    const auto localY = [](const Node& node) { return node.LocalPosition().y; };
    return TweenValue(owner_, target_, localY, &Node::SetLocalY, to, seconds);
}

Tween NodeTweens::AnchoredMove(Vec2 to, float seconds) const {
    return Anchored.Whole(owner_, target_, to, seconds);
}

Tween NodeTweens::AnchoredMoveX(float to, float seconds) const {
    return Anchored.Along(&Vec2::x, owner_, target_, to, seconds);
}

Tween NodeTweens::AnchoredMoveY(float to, float seconds) const {
    return Anchored.Along(&Vec2::y, owner_, target_, to, seconds);
}

Tween NodeTweens::Scale(Vec2 to, float seconds) const {
    return Scaling.Whole(owner_, target_, to, seconds);
}

Tween NodeTweens::ScaleX(float to, float seconds) const {
    return Scaling.Along(&Vec2::x, owner_, target_, to, seconds);
}

Tween NodeTweens::ScaleY(float to, float seconds) const {
    return Scaling.Along(&Vec2::y, owner_, target_, to, seconds);
}

Tween NodeTweens::Rotate(float toDegrees, float seconds) const {
    // The angle is blended as a plain number: from 350 to 10 it turns back through 180, not onward
    // across 0.
    return TweenValue(owner_, target_, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween NodeTweens::Resize(Vec2 to, float seconds) const {
    return Box.Whole(owner_, target_, to, seconds);
}

void NodeTweens::Kill() const {
    // A sequence with any step on this node is acted on as a whole, its steps on other targets
    // included.
    Use<Tweener>().ForTarget(target_, &Tween::Kill);
}

void NodeTweens::Pause() const {
    Use<Tweener>().ForTarget(target_, &Tween::Pause);
}

void NodeTweens::Play() const {
    Use<Tweener>().ForTarget(target_, &Tween::Play);
}

Tween GraphicTweens::Tint(Color to, float seconds) const {
    return TweenValue(owner_, target_, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween GraphicTweens::Fade(float toAlpha, float seconds) const {
    const auto alphaOf = [](const Graphic& graphic) { return graphic.GetColor().a; };
    return TweenValue(owner_, target_, alphaOf, &Graphic::SetAlpha, toAlpha, seconds);
}

void GraphicTweens::Kill() const {
    // Matches the graphic itself, so tweens that move its node run on.
    Use<Tweener>().ForTarget(target_, &Tween::Kill);
}

}  // namespace vosk::engine
