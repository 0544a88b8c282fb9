#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vosk {

/// What has left the game: requests, sounds, analytics and the like. The playtest runner reads it; in the real game it
/// is off and keeps nothing.
class EventLog {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    using Members = std::vector<std::pair<std::string, Value>>;

    /// `{"analytics", {{"name", name}}, "params", params}` reads `{"kind":"analytics","name":...,"params":{...}}`.
    struct Event {
        std::string kind;
        Members details;
        std::string groupName;  ///< Empty for an event without a group.
        Members group;
    };

    void SwitchOn() { on_ = true; }

    void Record(Event event) {
        if (on_) events_.push_back(std::move(event));
    }

    /// In order, since the last `Take`.
    const std::vector<Event>& Events() const { return events_; }
    std::vector<Event> Take() { return std::exchange(events_, {}); }

private:
    bool on_ = false;
    std::vector<Event> events_;
};

}  // namespace vosk
