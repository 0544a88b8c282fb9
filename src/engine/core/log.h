#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vosk::engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log somewhere other than standard error; an empty sink restores that.
void SetLogSink(LogSink sink);

void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vosk::engine
