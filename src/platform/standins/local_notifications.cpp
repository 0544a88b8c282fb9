/*
 * Keeps the pending notices in a list and mirrors it, with the last id given, to a JSON file. The
 * constructor loads that file and drops what is already due; scheduling, cancelling and showing
 * then write it anew. Nothing here runs on a timer: `ShowDue` has to be called again and again,
 * and shows at most one notice per call. Where the desktop cannot show a notice, or the game is
 * headless, it goes to the log.
 */
#include "platform/standins/local_notifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/files.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

// `own` is the name written to the event log, `desktop` the one handed to the notification service
// and kept in the file.
struct IconNames {
    const char* own;
    const char* desktop;
};

/// By `SmallIcon`.
constexpr std::array<IconNames, 3> Icons{{
    {"Bell", "preferences-system-notifications"},
    {"Clock", "appointment-soon"},
    {"Dollar", "starred"},
}};

/// False when the desktop has no notification service.
bool ShowOnDesktop(const std::string& title, const std::string& text, const std::string& icon, bool silent) {
    // The library is set up on the first notice shown, and tried again on the next if that fails.
    if (!notify_is_initted() && !notify_init("Vosk Mines")) return false;
    NotifyNotification* bubble = notify_notification_new(title.c_str(), text.c_str(), icon.c_str());
    // The new variant is floating and the hint takes it over, so it is not released here.
    notify_notification_set_hint(bubble, "suppress-sound", g_variant_new_boolean(silent));
    const bool shown = notify_notification_show(bubble, nullptr);
    // This gives up only our reference to the object; the bubble on the screen belongs to the
    // desktop.
    g_object_unref(bubble);
    return shown;
}

/// A whole number as `Store` writes it. Another number, a fraction or one far out of range, is a damaged file: made
/// whole, it would not fit.
std::int64_t WholeNumber(const Json& value) {
    // A `Json` exception is thrown because that is what `Load` catches: a bad number is then
    // treated like text that does not parse.
    if (!value.is_number_integer()) throw Json::type_error::create(302, "a whole number was expected", &value);
    return value.get<std::int64_t>();
}

}  // namespace

LocalNotifications::LocalNotifications(const StandInContext& context)
    : events_(context.events),
      file_(context.profile.File("notifications.json")),
      headless_(context.headless),
      fails_(context.config.Section("notifications").GetBool("fail")) {
    Load();
    // A notice due at this very tick goes too. The file still lists the dropped ones until the
    // next `Store`.
    std::erase_if(pending_, [](const Pending& notice) { return notice.due <= engine::Now(); });
}

std::int64_t LocalNotifications::Schedule(const Notice& notice) {
    // Ids count up from 1 in a new profile, so 0 tells the caller that nothing was scheduled.
    if (fails_) return 0;
    // `at` throws for an icon outside the table, before an id is used up.
    const IconNames& icon = Icons.at(static_cast<std::size_t>(notice.icon));
    // `lastId_` only grows here and is stored with the list, so a cancelled id is not given out
    // again: after 7 is cancelled, the next is still 8.
    pending_.push_back(
        {++lastId_, engine::Now() + notice.delay, notice.title, notice.text, icon.desktop, notice.silent});
    Store();
    events_.Record({"notification",
                    {{"action", "schedule"},
                     {"id", lastId_},
                     {"title", notice.title},
                     {"text", notice.text},
                     {"delaySeconds", engine::SecondsOf(notice.delay)},
                     {"icon", icon.own},
                     {"color", notice.color.ToHex()}}});
    return lastId_;
}

void LocalNotifications::Cancel(std::int64_t id) {
    // The file is written only if a notice was removed, but the event is recorded for an unknown
    // id too.
    if (std::erase_if(pending_, [id](const Pending& notice) { return notice.id == id; }) > 0) Store();
    events_.Record({"notification", {{"action", "cancel"}, {"id", id}}});
}

void LocalNotifications::CancelAll() {
    pending_.clear();
    Store();
    events_.Record({"notification", {{"action", "cancelAll"}}});
}

void LocalNotifications::ShowDue() {
    if (pending_.empty()) return;
    // The earliest notice decides: if it is not due, none is. Of two due at the same tick, the one
    // that stands first in the list is taken.
    const auto notice = std::ranges::min_element(pending_, {}, &Pending::due);
    if (notice->due > engine::Now()) return;
    // One at a time: the desktop takes a moment over each.
    Show(*notice);
    // Erased only after `Show`, which reads the notice through a reference into the list.
    pending_.erase(notice);
    Store();
}

void LocalNotifications::Show(const Pending& notice) const {
    events_.Record(
        {"notification", {{"action", "show"}, {"id", notice.id}, {"title", notice.title}, {"text", notice.text}}});
    if (headless_ || !ShowOnDesktop(notice.title, notice.text, notice.icon, notice.silent)) {
        engine::Log("Notification: {}: {}", notice.title, notice.text);
    }
}

void LocalNotifications::Load() {
    const auto text = ReadWholeFile(file_);
    if (!text) return;
    try {
        const Json stored = Json::parse(*text);
        // Already replaced if a notice further down proves damaged, which is why the handler takes
        // the larger of this and the clock's seconds.
        lastId_ = WholeNumber(stored.at("lastId"));
        for (const Json& notice : stored.at("pending")) {
            pending_.push_back({WholeNumber(notice.at("id")), WholeNumber(notice.at("due")), notice.at("title"),
                                notice.at("text"), notice.at("icon"), notice.at("silent")});
        }
    } catch (const Json::exception&) {
        engine::Log("{} cannot be read; its notifications are lost", file_);
        // Notices read before the damaged one are dropped as well, so that a file counts whole or
        // not at all.
        pending_.clear();
        // The saved game may still hold ids from before, all far below this.
        lastId_ = std::max(lastId_, engine::Now() / engine::TicksPerSecond);
    }
}

void LocalNotifications::Store() const {
    Json notices = Json::array();
    for (const auto& [id, due, title, text, icon, silent] : pending_) {
        notices.push_back(
            {{"id", id}, {"due", due}, {"title", title}, {"text", text}, {"icon", icon}, {"silent", silent}});
    }
    ReplaceFile(file_, Json{{"lastId", lastId_}, {"pending", std::move(notices)}}.dump(2));
}

}  // namespace vosk
