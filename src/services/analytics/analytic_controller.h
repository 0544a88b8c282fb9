#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Logs events to the analytics service and the social network.
class AnalyticController : public BaseController {
public:
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameter, int value);
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void LogEventPurchase(std::string_view productID, int value);
};

}  // namespace vosk
