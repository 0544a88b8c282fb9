#pragma once

#include <cstdint>
#include <string>

namespace vosk {

/// The two largest parts of a duration, the smaller rounded, as a sentence reads them: "3h 20m", without the blank
/// that follows each part.
std::string DurationText(std::int64_t seconds);

}  // namespace vosk
