#pragma once

#include <string>
#include <string_view>

namespace vosk::engine {

inline constexpr char32_t ReplacementLetter = U'\uFFFD';

/// Takes the first letter off `text`, which must not be empty. A malformed byte gives `ReplacementLetter`.
char32_t TakeLetter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

constexpr bool IsControl(char32_t letter) {
    return letter < U' ' || (letter >= 0x7F && letter <= 0x9F);
}

}  // namespace vosk::engine
