#pragma once

#include "engine/core/color.h"

namespace vosk::engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 36;    ///< Design pixels.
    float minSize = 0;  ///< Above 0: shrinks as far as this to fit its box.
    float outline = 0;  ///< Its width as a share of the size; 0.11 is the game's ink line.
    Color outlineColor = colors::Black;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    float lineSpacing = 1.15F;  ///< From baseline to baseline, in sizes, whatever icons a line holds.
    bool wrap = false;
    bool rich = true;       ///< Off: tags are shown as they are, for texts from outside.
    bool fitWidth = false;  ///< The node takes the size of the text, unless a layout above stretches or flexes it.
    bool fitHeight = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vosk::engine
