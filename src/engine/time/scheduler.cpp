/*
 * Runs coroutines and delayed calls on game time. A routine runs at once up to its first wait, and
 * `Step` resumes it when its deadline is due. The scheduler's list keeps each state alive, while
 * handles only watch it. Ending a routine just makes `IsRunning` false; `Sweep` drops the state
 * later.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/take_if.h"
#include "engine/time/frame_time.h"

namespace vosk::engine {

Deadline::Deadline(double seconds) : time_(Time().game + seconds), setInFrame_(Time().frame) {}

bool Deadline::IsDue() const {
    const FrameTime& now = Time();
    return now.frame > setInFrame_ && now.game + FrameTime::Tolerance >= time_;
}

struct RoutineHandle::State {
    Ref<const Object> owner;
    const unsigned& ownerEpoch;  ///< Readable while the owner lives.
    unsigned epoch;
    Routine outermost;
    std::vector<Routine::Handle> stack;  ///< The outermost routine, the one that it awaits, and so on.
    Deadline deadline{};
    bool stopped = false;

    // The owner is tested before `ownerEpoch`, which refers to a member of the owner and dangles
    // once that is gone.
    bool IsRunning() const { return !stopped && !stack.empty() && owner.Runs() && ownerEpoch == epoch; }

    /// Runs to the next wait for time. A nested routine begins, and hands back, without losing a frame.
    void Resume() {
        while (IsRunning()) {
            const Routine::Handle innermost = stack.back();
            if (!innermost.done()) innermost.resume();
            if (innermost.done()) {
                // This frees nothing: a nested coroutine belongs to the `Routine` local in the one
                // that awaits it, which the loop now resumes.
                stack.pop_back();
            } else if (const Routine::Handle nested = std::exchange(innermost.promise().nested, {})) {
                stack.push_back(nested);
            } else {
                deadline = Deadline(std::exchange(innermost.promise().seconds, 0));
                return;
            }
        }
    }
};

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

RoutineHandle Scheduler::Start(const Object& owner, const unsigned& epoch, Routine routine) {
    const Routine::Handle handle = routine.GetHandle();
    // `epoch` goes in twice: as a reference to watch and as its value now.
    const auto state =
        std::make_shared<RoutineHandle::State>(RoutineHandle::State{owner, epoch, epoch, std::move(routine), {handle}});
    routines_.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Scheduler::Delay(const Object& owner, float seconds, Callback callback) {
    calls_.push_back({owner, Deadline(seconds), std::move(callback)});
}

void Scheduler::Step() {
    // Indexed, since a resumed routine may start others and so grow `routines_`; those have a
    // deadline set in this frame and are not due yet.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineHandle::State& routine = *routines_[i];
        if (routine.deadline.IsDue()) routine.Resume();
    }

    std::vector<DelayedCall> due = TakeIf(calls_, [](const DelayedCall& call) { return call.deadline.IsDue(); });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.deadline < b.deadline; });
    for (DelayedCall& call : due) {
        // Asked just before each call, as an earlier callback may have ended this owner.
        if (call.owner.Runs()) Run(std::move(call.callback));
    }
    Sweep();
}

void Scheduler::Sweep() {
    TakeIf(routines_, [](const auto& routine) { return !routine->IsRunning(); });
    TakeIf(calls_, [](const DelayedCall& call) { return !call.owner.Runs(); });
}

}  // namespace vosk::engine
