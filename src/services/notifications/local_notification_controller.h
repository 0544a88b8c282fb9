#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Schedules the notices that bring the player back: at most one of each type, and none while they are switched off.
class LocalNotificationController : public BaseController {
public:
    /// `param` fills the place in the type's text.
    void ScheduleLocalNotification(LocalNotificationType type, Ticks due, std::string_view param = {});
    /// `duration` is in seconds.
    void ScheduleBreakRock(Ticks start, float duration);

    void CancelNotification(LocalNotificationType type);
    /// The saved ids stay; cancelling them later does nothing.
    void CancelAllNotification();
};

}  // namespace vosk
