#pragma once

#include <utility>
#include <vector>

#include "engine/core/listeners.h"

namespace vosk {

/// Where the stand-ins put their answers and events, so that these reach the game as a real service's would: on a later
/// frame, never inside the call, and not while the game is paused.
class EventQueue {
public:
    void Post(engine::Callback event) { events_.push_back(std::move(event)); }
    /// Dropped if `owner` is gone by then.
    void Post(const engine::Object& owner, engine::Callback event) { Post(engine::Guarded(owner, std::move(event))); }
    /// At the first delivery once `seconds` of real time have passed, as a slow service would answer.
    void PostAfter(double seconds, engine::Callback event) { later_.push_back({seconds, std::move(event)}); }

    /// Between frames. What these events post waits for the next call.
    void Deliver(double realSeconds = 0) {
        std::erase_if(later_, [this, realSeconds](Later& event) {
            event.seconds -= realSeconds;
            if (event.seconds > 0) return false;
            events_.push_back(std::move(event.callback));
            return true;
        });
        for (const engine::Callback& event : std::exchange(events_, {})) event();
    }

private:
    struct Later {
        double seconds;
        engine::Callback callback;
    };

    std::vector<engine::Callback> events_;
    std::vector<Later> later_;
};

}  // namespace vosk
