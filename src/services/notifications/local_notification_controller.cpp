/*
 * Turns a notice type, a due time and an optional parameter into a notice scheduled on the device,
 * and keeps its id in the save under that type. Scheduling goes through cancelling first, so one
 * id at most is held for a type, and a later run can still cancel what an earlier one scheduled.
 */
#include "services/notifications/local_notification_controller.h"

#include "data/constants/analytic_event.h"
#include "services/notifications/notification_service.h"
#include "shell/analytics.h"
#include "shell/game.h"

namespace vosk {
namespace {

constexpr Color NoticeColor{0, 0.6F, 1, 1};

NotificationService::SmallIcon IconOf(LocalNotificationType type) {
    using enum NotificationService::SmallIcon;
    switch (type) {
        case LocalNotificationType::BreakTierRockTimeout: return Clock;
        case LocalNotificationType::DailyNotification: return Dollar;
        default: return Bell;
    }
}

}  // namespace

void LocalNotificationController::ScheduleLocalNotification(LocalNotificationType type, Ticks due,
                                                            std::string_view param) {
    // Logged before the setting is checked, so the event also counts notices that are then not
    // scheduled.
    Analytics().LogEvent(ANALYTIC_EVENT::NOTIFY_EVENT, ANALYTIC_EVENT::NOTIFY_TYPE, NameOf(type));
    if (!Data().SettingData.Notification()) return;

    const std::string text = DATA_TEXT::NOTIFICATION_CONTENT.at(Index(type));
    // Must come before the new id is stored: Set would replace the old one, and the earlier notice
    // could no longer be cancelled.
    CancelNotification(type);
    const std::int64_t id = Use<NotificationService>().Schedule({
        .delay = due - Now(),
        .title = DATA_TEXT::NOTIFICATION_TITLE.at(Index(type)),
        .text = param.empty() ? text : Format(text, param),
        .color = NoticeColor,
        .icon = IconOf(type),
    });
    Save().LocalNotificationDictionary.Set(type, id);
}

void LocalNotificationController::ScheduleBreakRock(Ticks start, float duration) {
    // Multiplied as a double, because a float keeps only about seven digits and would round a long
    // span.
    const auto span = static_cast<Ticks>(static_cast<double>(duration) * TicksPerSecond);
    ScheduleLocalNotification(LocalNotificationType::BreakTierRockTimeout, start + span);
}

void LocalNotificationController::CancelNotification(LocalNotificationType type) {
    auto& scheduled = Save().LocalNotificationDictionary;
    const std::int64_t id = scheduled.Get(type);
    if (scheduled.Remove(type)) Use<NotificationService>().Cancel(id);
}

void LocalNotificationController::CancelAllNotification() {
    Use<NotificationService>().CancelAll();
}

}  // namespace vosk
