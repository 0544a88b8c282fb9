#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/graphic.h"
#include "engine/text/text_style.h"

namespace vosk::engine {

struct TextLayout;

/// UTF-8 text in its node's box, under a canvas or in the world. Tags, closed or not: `<sprite="sheet" name="x">` (the
/// picture `Sheets/sheet/x`, which takes only the colour's alpha), `<color=...>`, `<size=N>`, `<align=center>`, `<b>`.
/// A malformed tag is shown as text.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {});
    ~Text() override;

    const std::string& GetText() const { return text_; }
    /// Cheap when nothing changes, so it may be called each frame.
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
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
    Rect CullBounds() const override;
    void Paint(Painter& painter) const override;

    /// Where the pen stands after the last letter, at the height of the middle of the capitals; in the node's space.
    Vec2 EndOfText() const;

private:
    class Glyphs;

    /// The node's box in design pixels.
    Rect Box() const;
    const TextLayout& Layout() const;
    void OnChanged();

    std::string text_;
    TextStyle style_;
    int visibleLetters_ = -1;

    // Worked out when first asked for, since most labels change far more often than they are seen.
    mutable std::unique_ptr<TextLayout> layout_;
    mutable std::optional<Rect> layoutBox_;       ///< What `layout_` was made for; empty while it is out of date.
    mutable std::optional<float> measuredWidth_;  ///< The same for `preferredSize_`.
    mutable Vec2 preferredSize_;
    /// Those of the layout's letters, for the scale that they were last drawn at.
    mutable std::unique_ptr<Glyphs> glyphs_;
};

}  // namespace vosk::engine
