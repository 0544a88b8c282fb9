#pragma once

/// Spans in seconds.
namespace vosk::TIME {

inline constexpr int MINUTE = 60;
inline constexpr int HOUR = 60 * MINUTE;
inline constexpr int DAY = 24 * HOUR;

}  // namespace vosk::TIME
