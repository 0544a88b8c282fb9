#pragma once

// The pieces of the mine's HUD. Distances are design pixels.

#include "shell/ui/kit.h"

namespace vosk::ui {

inline constexpr float SideButtonSide = 104;

/// A button of the side list: an icon on a round plate, and perhaps a timer in a small box under it. It carries a
/// `ButtonMenuHightlight`.
View SideButton(std::string_view icon, Tone tone, bool timer = false);
/// A button of the side list that shows an offer's own picture, with the timer of its sale.
View OfferButton(std::string_view picture);
/// A button of the bottom bar: an icon over a caption.
View BarButton(std::string_view icon, std::string caption, Tone tone);
/// A dark pill for an amount, with its icon.
View Counter(Views children);
/// A small gold pill that shows a boost's factor and its time.
View BoostPanel(Text*& factor, std::string_view factorName, Text*& duration, std::string_view durationName);

}  // namespace vosk::ui
