#pragma once

#include "shell/prelude.h"

namespace vosk::ui {

// Text sizes, in design pixels.
inline constexpr float Hero = 96;  ///< The sum that a dialog is about.
inline constexpr float Huge = 72;
inline constexpr float Large = 52;
inline constexpr float Normal = 40;
inline constexpr float Small = 32;
inline constexpr float Smallest = 26;  ///< As far as a label shrinks.

inline constexpr Color Ink = Color::Rgb(0x2B1B33);
inline constexpr Color Brown = Color::Rgb(0x5B3A2E);  ///< Text on paper.
inline constexpr Color Faded = Color::Rgb(0x8F6F58);  ///< Lesser text on paper.
inline constexpr Color Gain = Color::Rgb(0x2E8B37);   ///< A bonus on paper.
inline constexpr Color Cream = Color::Rgb(0xFFF4DC);
inline constexpr Color Sunny = Color::Rgb(0xFFE071);  ///< Outlined text that should stand out.
inline constexpr Color Lime = Color::Rgb(0xA5F06E);   ///< A bonus in outlined text.

/// Green buys or confirms, gold boosts or shows a video, teal is neutral, red closes or warns, grey is off.
enum class Tone { Green, Gold, Teal, Red, Grey, Purple };

/// Points of a box, for `View::At`.
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};

}  // namespace vosk::ui
