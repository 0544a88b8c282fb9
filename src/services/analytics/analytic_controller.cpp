#include "services/analytics/analytic_controller.h"

namespace vosk {

void AnalyticController::LogEvent(std::string_view) {}
void AnalyticController::LogEvent(std::string_view, std::string_view, int) {}
void AnalyticController::LogEvent(std::string_view, std::string_view, std::string_view) {}
void AnalyticController::LogEventPurchase(std::string_view, int) {}

}  // namespace vosk
