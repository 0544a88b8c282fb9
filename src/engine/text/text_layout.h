#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace vosk::engine {

class Font;
struct Sprite;

/// Where each letter and icon of a text goes, in design pixels.
struct TextLayout {
    /// A bold letter is struck twice, this share of its size apart.
    static constexpr float BoldOffset = 0.025F;

    struct Letter {
        int index = 0;  ///< Among all the text's letters, blanks included.
        char32_t code = 0;
        Vec2 pen;  ///< On the baseline.
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
    };

    struct Icon {
        int index = 0;
        const Sprite* sprite = nullptr;
        Rect box;
    };

    std::vector<Letter> letters;  ///< Without blanks.
    std::vector<Icon> icons;
    Rect bounds;             ///< Around all ink.
    Vec2 end;                ///< After the last letter, at the height of the middle of the capitals.
    float scale = 1;         ///< Below 1 when it was shrunk.
    bool overflows = false;  ///< A side of the box that is 0 long sets no limit.
};

/// Wraps, shrinks and aligns `letters` in `box`. Icons come from the provided `Assets`; an unknown one takes no room.
TextLayout LayOutText(std::span<const RichLetter> letters, const TextStyle& style, const Font& font, Rect box);

/// What `letters` take at their full size, wrapped to `width` if the style wraps.
Vec2 MeasureText(std::span<const RichLetter> letters, const TextStyle& style, const Font& font, float width);

}  // namespace vosk::engine
