#pragma once

#include "services/analytics/analytics_service.h"
#include "shell/analytics.h"
#include "shell/base_controller.h"

namespace vosk {

/// The one door through which the game reports what players do. Every event goes to the analytics service, and then to
/// the social network as an app event. `ANALYTIC_EVENT` has the names.
class AnalyticController : public BaseController, public AnalyticsLog {
public:
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameter, int value) override;
    void LogEvent(std::string_view name, std::string_view parameter, double value) override;
    /// The social network gets the name alone.
    void LogEvent(std::string_view name, const EventParameters& parameters);

    void LogEventPurchase(std::string_view productID, int value) override;

protected:
    void Start() override;

private:
    static void LogWith(std::string_view name, const EventParameter& parameter);
    static void FBLogEvent(std::string_view name, const EventParameter& parameter = {});

    Provide<AnalyticsLog> provided_{*this};
};

}  // namespace vosk
