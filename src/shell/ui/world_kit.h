#pragma once

// The kit's pieces for the world. Places and boxes are world units; text sizes stay design pixels.

#include "engine/world/sprite_renderer.h"
#include "shell/ui/kit.h"

namespace vosk::ui {

/// A sprite with its pivot on the node; an empty name leaves it to the controller.
View WorldSprite(std::string_view picture = {}, int order = 0);
/// A sprite stretched, or sliced, to a size.
View WorldPanel(std::string_view picture, Vec2 size, int order = 0);
/// Outlined text that shrinks to fit `box`.
View WorldText(std::string text, float size, Vec2 box, int order = 0);
View WorldCoin(CoinType type, float size, Vec2 box, int order = 0);
/// A button's plate and collider, sorted as a group. `Add` a `SpriteButtonController`, or a subclass, and its labels.
View WorldButton(Tone tone, Vec2 size, int order = 0);

}  // namespace vosk::ui
