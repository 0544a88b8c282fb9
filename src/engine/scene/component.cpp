/*
 * Keeps a component's callbacks in step with its flags, and passes timed work to the scheduler.
 * SetEnabled and the node lead to Reconcile, which compares the flags with what was last reported.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace vosk::engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_) return;
    // What a node draws depends on which of its graphics and masks are on.
    node_->InvalidatePicture();
    Reconcile();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->IsActive();
}

void Component::Reconcile() {
    // Awake waits for an active node but not for the component to be enabled. The flag is set
    // first, so a nested call does not wake it twice.
    if (!awake_ && node_->IsActive()) {
        awake_ = true;
        Awake();
    }
    // Worked out after Awake, which may have changed the flags.
    if (live_ == IsActiveAndEnabled()) return;
    // Flipped before the callbacks, so that a change made inside one is reconciled against the new
    // state.
    live_ = !live_;
    if (live_) {
        Use<Stage>().QueueStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->IsActive() || IsFrozen()) return {};
    return Use<Scheduler>().Start(*this, routineEpoch_, std::move(routine));
}

void Component::StopAllRoutines() {
    ++routineEpoch_;
}

void Component::Delay(float seconds, Callback callback) {
    Use<Scheduler>().Delay(*this, seconds, std::move(callback));
}

void Component::FixedUpdate() {
    Use<Stage>().LeaveStep();
}

void Component::Update() {
    Use<Stage>().LeaveStep();
}

void Component::LateUpdate() {
    Use<Stage>().LeaveStep();
}

}  // namespace vosk::engine
