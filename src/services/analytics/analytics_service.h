#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vosk {

struct EventParameter {
    using Value = std::variant<std::string, int, double>;

    std::string name;
    Value value;
};

using EventParameters = std::vector<EventParameter>;

/// The outside service that collects events. Delivering them is its business: the game hears of no failure.
class AnalyticsService {
public:
    /// The service's own name for the start of a visit.
    static constexpr const char* LoginEvent = "login";

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace vosk
