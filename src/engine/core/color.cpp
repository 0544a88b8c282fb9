/*
 * Converts colors to and from hexadecimal text; anything but six or eight digits after '#' is
 * refused.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vosk::engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + 1, last, value, 16);
    if (error != std::errc{} || end != last) return std::nullopt;
    if (text.size() == 7) return Rgb(value);
    // The lowest byte is alpha: "#FF000080" gives red with 128 / 255, about 0.5.
    return Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::string Color::ToHex() const {
    // Rounds to the nearest byte: 0.5 becomes 127.5, then 128, written "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace vosk::engine
