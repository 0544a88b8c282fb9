#pragma once

#include "engine/core/listeners.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace vosk::engine {

class Graphic;
class Node;

/// A piece of behaviour or looks on a node, which owns it. Made with `Node::Add`; the node is known from the end of the
/// constructor on.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    /// A disabled component gets no start, update or input, and is not drawn. Its routines and tweens go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsActiveAndEnabled() const;

    /// Runs `routine` up to its first wait. It ends when the node is deactivated, and does not start on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `callback` after `seconds` of game time, even if the node is inactive by then.
    void Delay(float seconds, Callback callback);

    /// Tweens owned by this component: `Animate(icon).Scale(2, 0.3F).OnComplete(...)`.
    NodeTweens Animate() { return {*this, *node_}; }
    NodeTweens Animate(Node& target) { return {*this, target}; }
    GraphicTweens Animate(Graphic& target) { return {*this, target}; }
    Sequence NewSequence() { return Sequence(*this); }

protected:
    /// False inside the constructor.
    bool IsAttached() const { return node_ != nullptr; }

    /// Once, as soon as the node is first active (enabled or not); a parent before its children.
    virtual void Awake() {}
    /// After `Awake`, and whenever the component becomes active and enabled again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, deferred: in the order of first enabling, only while active and enabled, before the frame is drawn.
    virtual void Start() {}
    /// Before the destructor, while the tree is still whole; only if `Awake` ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Stage;

    /// Brings the callbacks up to date with the flags. Any of them may change the flags again.
    void Reconcile();

    // The steps of a started, active and enabled component, in the order of starting. These defaults take the component
    // off the step's list, so one that does not override a step costs nothing per frame.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    Node* node_ = nullptr;
    unsigned routineEpoch_ = 0;  ///< Routines started under another value have ended.
    bool enabled_ = true;
    bool awake_ = false;  ///< From `Awake` to `OnDestroy`.
    bool live_ = false;   ///< From `OnEnable` to `OnDisable`.
    bool startQueued_ = false;
    bool started_ = false;
};

}  // namespace vosk::engine
