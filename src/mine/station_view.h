#pragma once

// The pieces that the views of all three stations are made of.

#include "shell/ui/world_kit.h"

namespace vosk::ui {

/// A button's plate and tap box. Its faces go on the layer of labels.
View StationButton(Tone tone, Vec2 size);
/// A `LevelTextController` at level 1.
View LevelSign();
/// A hidden `ProgressBarController`.
View WorkBar();
/// A `CoinController` in the current continent's cash, which counts what something holds.
View OreLabel(float width, float size = Small);
/// A skeleton that loops `animation` from the start.
View Figure(std::string_view skeleton, std::string_view animation, int order);
/// The same, as a `CharacterControllerSekeleton` of its own.
View Prop(std::string_view skeleton, std::string_view animation, int order);

/// The tap box of a vosk, from between its feet.
inline constexpr Rect VoskBox{{-0.62F, 0}, {0.62F, 1.6F}};
/// Its head, ears and hat, from between its feet: what no label or button may cover.
inline constexpr Rect HeadBox{{-0.55F, 0.55F}, {0.6F, 1.9F}};

/// The box of a vosk's head, for the check that nothing lies on it; it draws nothing.
View Face();

}  // namespace vosk::ui
