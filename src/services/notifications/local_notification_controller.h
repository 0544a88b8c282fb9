#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Schedules the notices for the time away.
class LocalNotificationController : public BaseController {
public:
    void ScheduleLocalNotification(LocalNotificationType type, Ticks due, std::string_view param = {});
};

}  // namespace vosk
