/*
 * Serves settings from a JSON file that is read again as time passes. `Advance` adds up the
 * seconds and calls `Fetch`, which loads the file only if its text has changed and then posts
 * `Updated`. The getters share `Get`, which looks in the fetched values, then in the preset ones,
 * and ends with the caller's fallback.
 */
#include "platform/standins/local_remote_settings.h"

#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "platform/files.h"

namespace vosk {
namespace {

constexpr double FetchSeconds = 5;

}  // namespace

LocalRemoteSettings::LocalRemoteSettings(const StandInContext& context)
    : queue_(context.queue), file_(context.profile.File("remote-settings.json")) {
    const Config settings = context.config.Section("remoteSettings");
    fails_ = settings.GetBool("fail");
    preset_ = settings.Section("values");
    // Fetching here makes the values ready before the first getter can be called.
    Fetch();
}

void LocalRemoteSettings::Advance(double realSeconds) {
    sinceFetch_ += realSeconds;
    if (sinceFetch_ >= FetchSeconds) Fetch();
}

void LocalRemoteSettings::Fetch() {
    sinceFetch_ = 0;
    if (fails_) return;
    std::optional<std::string> text = ReadWholeFile(file_);
    // The raw text is compared, so an unchanged file is not parsed again and raises nothing. A
    // file missing from the start equals the empty optional and ends here too.
    if (text == fetchedText_) return;
    // Remembered before it is parsed, so that a broken file is logged once and not at every fetch.
    fetchedText_ = std::move(text);
    try {
        // If loading throws, the assignment does not happen and the earlier values stay in use.
        fetched_ = Config::Load(file_);
        queue_.Post([this] { Updated.Invoke(); });
    } catch (const std::runtime_error& error) {
        engine::Log("The remote settings stay as they were: {}", error.what());
    }
}

template <class T, class Getter>
T LocalRemoteSettings::Get(std::string_view key, T fallback, Getter get) const {
    if (fails_) return fallback;
    try {
        // The choice is made for each key, so a file with one key hides only that preset. If
        // reading the chosen value throws, the answer is the fallback, not the preset.
        return static_cast<T>(std::invoke(get, fetched_.Has(key) ? fetched_ : preset_, key, fallback));
    } catch (const std::runtime_error& error) {
        engine::Log("A remote setting is left out: {}", error.what());
        return fallback;
    }
}

bool LocalRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return Get(key, fallback, &Config::GetBool);
}

// A remote value's own range is its reader's to judge; here it need only fit its kind.
int LocalRemoteSettings::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    return Get(key, fallback, [](const Config& values, std::string_view key, int fallback) {
        return values.GetInt(key, fallback, Limits::min(), Limits::max());
    });
}

float LocalRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    using Limits = std::numeric_limits<float>;
    return Get(key, fallback, [](const Config& values, std::string_view key, float fallback) {
        // `lowest`, because `min` of a floating type is its smallest positive normal value and
        // would shut out zero and negative numbers.
        return values.GetNumber(key, fallback, Limits::lowest(), Limits::max());
    });
}

std::string LocalRemoteSettings::GetString(std::string_view key, const std::string& fallback) const {
    return Get(key, fallback, &Config::GetString);
}

}  // namespace vosk
