/*
 * Measures and paints styled text, and keeps the measured size, the layout and the glyphs found
 * between calls. A change of text or style drops the first two through `OnChanged`; `Layout`
 * builds anew when next asked, or when the box has changed, and then has `Glyphs` forget its
 * finds. Layouts are made in units of `PixelSize`: `Box` divides by it on the way in, and sizes,
 * bounds and painting multiply by it on the way out.
 */
#include "engine/text/text.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace vosk::engine {
namespace {

/// No letter is wider than this many font sizes for each of its bytes, nor any icon for each byte of its tag.
constexpr float WidestByte = 1.2F;

Rect Scaled(const Rect& box, float factor) {
    return {box.min * factor, box.max * factor};
}

void PaintLetter(Painter& painter, const TextLayout::Letter& letter, const GlyphCache::Glyph& glyph, Color color) {
    if (glyph.texture == nullptr) return;
    const auto strike = [&](Vec2 pen) {
        const Rect box = Scaled(glyph.box, letter.size);
        painter.DrawQuad(glyph.texture, {pen + box.min, pen + box.max}, glyph.uv, color);
    };
    strike(letter.pen);
    // Bold is the same glyph struck twice, the second time shifted by a share of the letter's
    // size.
    if (letter.bold) strike(letter.pen + Vec2{TextLayout::BoldOffset * letter.size, 0});
}

}  // namespace

/// The glyphs of each letter, its fill and its outline, each looked up when first drawn. They serve for as long as the
/// layout, the display's scale and the cache's epoch stay as they were.
class Text::Glyphs {
public:
    void Begin(const GlyphCache& cache, float zoom, std::size_t letters) {
        // After `Forget` the count no longer fits, so a new layout starts over even if it has as
        // many letters as the old one.
        if (cache.Epoch() == epoch_ && zoom == zoom_ && found_.size() == 2 * letters) return;
        found_.assign(2 * letters, nullptr);
        epoch_ = cache.Epoch();
        zoom_ = zoom;
    }

    /// For a new layout.
    void Forget() { found_.clear(); }

    const GlyphCache::Glyph& Of(GlyphCache& cache, std::size_t index, const TextLayout::Letter& letter, float outline) {
        // Letter 3 has its fill in slot 6 and its outline in slot 7.
        const GlyphCache::Glyph*& found = found_[2 * index + (outline > 0 ? 1 : 0)];
        if (found == nullptr) found = &cache.Find(letter.code, letter.size * zoom_, outline);
        return *found;
    }

private:
    std::vector<const GlyphCache::Glyph*> found_;
    // Caches count their epochs from 1, so 0 matches none.
    std::uint64_t epoch_ = 0;
    float zoom_ = 0;
};

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}

// Defined here because destroying `glyphs_` needs the whole of `Glyphs`.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    OnChanged();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    OnChanged();
}

void Text::SetFontSize(float size) {
    TextStyle style = style_;
    style.size = size;
    SetStyle(style);
}

void Text::SetVisibleLetters(int count) {
    // A negative count shows all letters. Hidden ones keep their places, so the layout stays
    // valid.
    if (std::exchange(visibleLetters_, count) != count) InvalidatePicture();
}

void Text::OnChanged() {
    layoutBox_.reset();
    measuredWidth_.reset();
    InvalidateBounds();
    if (IsAttached() && (style_.fitWidth || style_.fitHeight)) GetNode().InvalidateLayout();
}

int Text::LetterCount() const {
    return static_cast<int>(ParseRichText(text_, style_.rich).size());
}

Vec2 Text::PreferredSize() const {
    // Without wrapping the box has no say, so a resize then costs no new measurement.
    const float width = style_.wrap ? Box().Width() : 0;
    // An empty `measuredWidth_` differs from every width, 0 included, so a change always leads to
    // a new measurement.
    if (measuredWidth_ != width) {
        preferredSize_ = MeasureText(ParseRichText(text_, style_.rich), style_, Use<Font>(), width);
        measuredWidth_ = width;
    }
    return preferredSize_ * PixelSize();
}

bool Text::Overflows() const {
    return Layout().overflows;
}

Vec2 Text::EndOfText() const {
    return Layout().end * PixelSize();
}

Rect Text::LocalBounds() const {
    return Scaled(Layout().bounds, PixelSize());
}

// Spares the layout where a generous guess will do. Ten bytes at size 20 with a line spacing of 1
// widen the box by 1.2 * 11 * 20 = 264 to each side and by 40 above and below. Wrapping, line
// breaks and size tags defeat the guess, so these take the real bounds.
Rect Text::CullBounds() const {
    if (text_.empty()) return {};
    const bool oneEvenLine =
        !style_.wrap && text_.find('\n') == std::string::npos && text_.find("<size") == std::string::npos;
    if (!oneEvenLine) return LocalBounds();
    const Vec2 reach = Vec2{WidestByte * static_cast<float>(text_.size() + 1), style_.lineSpacing + 1} * style_.size;
    const Rect box = Box();
    return Scaled({box.min - reach, box.max + reach}, PixelSize());
}

void Text::Paint(Painter& painter) const {
    // Comes before `Begin`, since a new layout makes `glyphs_` forget.
    const TextLayout& layout = Layout();
    painter.Concatenate(Affine::From({}, 0, Vec2{1, 1} * PixelSize()));
    if (!painter.Shows(layout.bounds)) return;

    GlyphCache& cache = painter.Glyphs();
    if (!glyphs_) glyphs_ = std::make_unique<Glyphs>();
    glyphs_->Begin(cache, painter.DisplayScale(), layout.letters.size());
    const auto isVisible = [&](int index) { return visibleLetters_ < 0 || index < visibleLetters_; };
    const auto fillOf = [&](const TextLayout::Letter& letter) {
        // A letter's own alpha is multiplied by the text's: 0.5 in a text at 0.5 gives 0.25.
        return letter.color ? letter.color->WithAlpha(letter.color->a * GetColor().a) : GetColor();
    };

    // Every outline lies under every fill, so that tight letters share one contour.
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        const TextLayout::Letter& letter = layout.letters[i];
        // Stopping at the first hidden letter relies on the letters being in order of `index`.
        if (style_.outline <= 0 || !isVisible(letter.index)) break;
        // The outline fades ahead of the fill, through which it would otherwise show as mud.
        const float alpha = fillOf(letter).a;
        // At a fill alpha of 0.5 the outline is down to 0.25 of its own.
        const Color ink = style_.outlineColor.WithAlpha(style_.outlineColor.a * alpha * alpha);
        PaintLetter(painter, letter, glyphs_->Of(cache, i, letter, style_.outline), ink);
    }
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        const TextLayout::Letter& letter = layout.letters[i];
        if (isVisible(letter.index)) PaintLetter(painter, letter, glyphs_->Of(cache, i, letter, 0), fillOf(letter));
    }
    for (const TextLayout::Icon& icon : layout.icons) {
        // The text's color does not tint icons; they take just its alpha.
        if (isVisible(icon.index)) painter.DrawStretched(*icon.sprite, icon.box, colors::White.WithAlpha(GetColor().a));
    }
}

Rect Text::Box() const {
    return Scaled(GetNode().LocalRect(), 1 / PixelSize());
}

const TextLayout& Text::Layout() const {
    // An empty `layoutBox_` equals no box, which is how `OnChanged` forces a rebuild. The rebuild
    // frees the old layout, so a reference from an earlier call must not outlive it.
    if (const Rect box = Box(); layoutBox_ != box) {
        layout_ = std::make_unique<TextLayout>(LayOutText(ParseRichText(text_, style_.rich), style_, Use<Font>(), box));
        layoutBox_ = box;
        if (glyphs_) glyphs_->Forget();
    }
    return *layout_;
}

}  // namespace vosk::engine
