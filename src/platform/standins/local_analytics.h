#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/standins/stand_in_context.h"
#include "services/analytics/analytics_service.h"

namespace vosk {

/// Stands in for the analytics service: it appends one line of JSON for each event to a file in the profile. A full
/// file becomes the older of two, so that together they stay within twice the limit.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(const StandInContext& context);

    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    void Append(const std::string& line);

    EventLog& events_;
    std::string file_;
    std::int64_t maxBytes_;
    bool fails_;
    std::ofstream stream_;
};

/// The parameters as the event log shows them.
EventLog::Members ToMembers(const EventParameters& parameters);

}  // namespace vosk
