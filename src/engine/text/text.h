#pragma once

#include <string>

#include "engine/render/graphic.h"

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
};

/// UTF-8 text in its node's box, under a canvas or in the world. Tags, closed or not: `<sprite="sheet" name="x">` (the
/// picture `Sheets/sheet/x`, which takes only the colour's alpha), `<color=...>`, `<size=N>`, `<align=center>`, `<b>`.
/// A malformed tag is shown as text.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    const std::string& GetText() const;
    /// Cheap when nothing changes, so it may be called each frame.
    void SetText(std::string text);
    const TextStyle& Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// Letters and icons, without tags.
    int LetterCount() const;
    /// Only so many are drawn, each where the whole text puts it; negative for all.
    void SetVisibleLetters(int count);

    /// What the text takes at its full size, wrapped to the box's width; in the node's own units.
    Vec2 PreferredSize() const;
    /// It leaves its box even at its smallest size.
    bool Overflows() const;

    Rect LocalBounds() const override;
    void Paint(Painter& painter) const override;
};

}  // namespace vosk::engine
