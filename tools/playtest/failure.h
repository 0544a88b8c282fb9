/*
 * Reports a failure as a std::runtime_error with a formatted message; callers need no return after
 * it.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vosk::playtest {

/// Fails the command.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vosk::playtest
