/*
 * Sends each event first to the event log it is given and then, as one line of JSON, to a file in
 * the profile. `LogEvent` builds both forms from the same parameters; `Append` opens the stream on
 * the first line and moves a full file aside before writing. With `fail` set in the config,
 * neither form is written.
 */
#include "platform/standins/local_analytics.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

constexpr int DefaultMaxBytes = 512 << 10;
constexpr int FewestMaxBytes = 1 << 10;
constexpr int MostMaxBytes = 1 << 30;

}  // namespace

EventLog::Members ToMembers(const EventParameters& parameters) {
    EventLog::Members members;
    for (const EventParameter& parameter : parameters) {
        // The visitor is generic, so each value reaches the member with the type it holds in the
        // variant.
        std::visit([&](const auto& value) { members.emplace_back(parameter.name, value); }, parameter.value);
    }
    return members;
}

LocalAnalytics::LocalAnalytics(const StandInContext& context)
    : events_(context.events),
      file_(context.profile.File("analytics.jsonl")),
      maxBytes_(context.config.Section("analytics").GetInt("maxBytes", DefaultMaxBytes, FewestMaxBytes, MostMaxBytes)),
      fails_(context.config.Section("analytics").GetBool("fail")) {}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (fails_) return;
    events_.Record({"analytics", {{"name", std::string(name)}}, "params", ToMembers(parameters)});

    Json params = Json::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    const Json event{{"ticks", engine::Now()}, {"name", name}, {"params", std::move(params)}};
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw.
    Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void LocalAnalytics::Append(const std::string& line) {
    // `ate` puts the position at the end on opening, so that `tellp` gives the size left by an
    // earlier run. `app` alone does not promise that before the first write.
    constexpr auto AtEnd = std::ios::app | std::ios::ate;
    if (!stream_.is_open()) stream_.open(file_, AtEnd);
    // A file may fill the limit exactly: at 1000 bytes with a limit of 1024, a line of 24 still
    // goes in, and one of 25 starts a new file.
    if (static_cast<std::int64_t>(stream_.tellp()) + std::ssize(line) > maxBytes_) {
        stream_.close();
        std::rename(file_.c_str(), (file_ + ".old").c_str());
        stream_.open(file_, std::ios::trunc);
    }
    stream_ << line << std::flush;
}

}  // namespace vosk
