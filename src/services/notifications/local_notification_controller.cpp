#include "services/notifications/local_notification_controller.h"

namespace vosk {

void LocalNotificationController::ScheduleLocalNotification(LocalNotificationType, Ticks, std::string_view) {}

}  // namespace vosk
