#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace vosk {

/// What players do, as the game reports it. The analytics component provides it; `ANALYTIC_EVENT` has the names.
class Analytics {
public:
    virtual void LogEvent(std::string_view name) = 0;
    /// An empty text counts as no value: the social network then gets the name alone.
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
    /// `value` is in whole US dollars.
    virtual void LogEventPurchase(std::string_view productID, int value) = 0;

protected:
    ~Analytics() = default;
};

}  // namespace vosk
