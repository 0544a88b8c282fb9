/*
 * Holds colour tables indexed by rarity, and the tint of a disabled button.
 */
#pragma once

#include <array>

#include "engine/core/color.h"

/// Colours that carry a meaning.
namespace vosk::COLOR {

/// By `ManagerRarity` - 1.
inline constexpr std::array COLOR_MANAGER_RARITY{engine::Color::Rgb(0xFF992B), engine::Color::Rgb(0xFF5044),
                                                 engine::Color::Rgb(0x21C8FF)};
/// By `CollectibleRarity`.
inline constexpr std::array COLOR_WORKER_RARITY{engine::Color::Rgb(0xC8C8D5), engine::Color::Rgb(0x4DA2E3),
                                                engine::Color::Rgb(0xCB4EFF), engine::Color::Rgb(0xF19718)};
// The opacity is 226 / 255, about 0.89. The divisor must be a float: integer division would give
// 0, fully transparent.
inline constexpr engine::Color COLOR_BUTTON_DISABLE = engine::Color::Rgb(0xA5A5A5, 0xE2 / 255.0F);

}  // namespace vosk::COLOR
