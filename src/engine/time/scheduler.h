#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/time/routine.h"

namespace vosk::engine {

/// A moment of game time, on a later frame than the one that it was set in.
class Deadline {
public:
    explicit Deadline(double seconds = 0);

    bool IsDue() const;
    bool operator<(const Deadline& other) const { return time_ < other.time_; }

private:
    double time_;
    std::int64_t setInFrame_;
};

/// Runs the routines and the delayed calls. Internal to the engine.
class Scheduler {
public:
    /// The routine ends when `epoch`, a member of `owner`, changes.
    RoutineHandle Start(const Object& owner, const unsigned& epoch, Routine routine);
    void Delay(const Object& owner, float seconds, Callback callback);

    /// The routines that are due in the order started, then the calls that are due, the earliest first.
    void Step();
    /// Frees what has ended. Never call it from inside a routine.
    void Sweep();

private:
    struct DelayedCall {
        Ref<const Object> owner;
        Deadline deadline;
        Callback callback;
    };

    std::vector<std::shared_ptr<RoutineHandle::State>> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace vosk::engine
