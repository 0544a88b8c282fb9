#pragma once

#include <cstdint>
#include <string>

namespace vosk {

/// The two largest parts of a duration, the smaller rounded: "3h 20m ", each part followed by its blank as the short
/// time format writes it, or "0s".
std::string DurationText(std::int64_t seconds);

}  // namespace vosk
