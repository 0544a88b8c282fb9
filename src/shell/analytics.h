#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace vosk {

/// What players do, as the game reports it: `Analytics().LogEvent(ANALYTIC_EVENT::...)`. The analytics component
/// provides it.
class AnalyticsLog {
public:
    virtual void LogEvent(std::string_view name) = 0;
    /// An empty text counts as no value: the social network then gets the name alone.
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
    /// `value` is in whole US dollars.
    virtual void LogEventPurchase(std::string_view productID, int value) = 0;

protected:
    ~AnalyticsLog() = default;
};

inline AnalyticsLog& Analytics() {
    return engine::Use<AnalyticsLog>();
}

}  // namespace vosk
