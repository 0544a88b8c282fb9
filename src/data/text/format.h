#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

// None of this depends on the locale.

namespace vosk {

/// Up to 15 significant digits without trailing zeros: "57", "0.25", "1E+15", "1E-05".
std::string FormatGeneral(double number);

/// At most `places` decimals without trailing zeros, halves rounded away from zero: the formats "0", "0.#", "0.##".
std::string FormatDecimals(double number, int places);

/// Exactly `places` decimals, rounded likewise: the formats "0.0", "0.00".
std::string FormatFixed(double number, int places);

/// Replaces each "{N}" in `text` by `values[N]`. Any other brace stays as it is.
std::string FillPlaces(std::string_view text, std::span<const std::string> values);

inline std::string ToText(std::string_view text) {
    return std::string(text);
}
inline std::string ToText(double number) {
    return FormatGeneral(number);
}
/// Up to 7 significant digits, which is all that a float holds.
std::string ToText(float number);
std::string ToText(std::integral auto number) {
    return std::to_string(number);
}

/// `Format("Mine Shaft {0} Level {1}", 3, 25)`.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return FillPlaces(text, std::array<std::string, sizeof...(Args)>{ToText(args)...});
}

}  // namespace vosk
