#include "engine/text/text_layout.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace vosk::engine {
namespace {

// Shares of the font size.
constexpr float ExtraSpace = 0.08F;  ///< The face's own space all but closes under an outline.
constexpr float IconHeight = 1.1F;
constexpr float IconGap = 0.04F;  ///< On each side.
constexpr float Overhang = 0.1F;  ///< How far ink may reach sideways beyond a letter's advance.

constexpr float Tolerance = 0.05F;  ///< Pixels; a box made to a text's measure holds it in spite of rounding.
constexpr int ShrinkSteps = 8;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t';
}

float Limit(float length) {
    return length > 0 ? length + Tolerance : Unlimited;
}

float ShareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5F : 1;
}

float ShareAbove(TextVAlign align) {
    return align == TextVAlign::Top ? 0 : align == TextVAlign::Middle ? 0.5F : 1;
}

/// Sets a text at its full size. Shrinking it is the same as setting it in a box that much larger.
class Typesetter {
public:
    Typesetter(std::span<const RichLetter> letters, const TextStyle& style, const Font& font)
        : letters_(letters), style_(style), font_(font), margin_(style.outline * style.size) {
        cells_.reserve(letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i) cells_.push_back(CellOf(i));
    }

    /// Breaks the lines for `width`, and gives the size they take.
    Vec2 Flow(float width) {
        lines_.clear();
        splitWord_ = false;
        const float room = style_.wrap ? width - 2 * margin_ : Unlimited;
        for (std::size_t next = 0; !letters_.empty() && next <= letters_.size();) next = AddLine(next, room);
        Vec2 size;
        for (const Line& line : lines_) {
            size = {std::max(size.x, line.width + 2 * margin_), size.y + line.size * style_.lineSpacing};
        }
        return size;
    }

    bool FlowsInto(Vec2 room) {
        const Vec2 size = Flow(room.x);
        // The space above the first line and below the last may stick out.
        const float leading = std::max(0.0F, style_.lineSpacing - 1) * style_.size;
        return size.x <= room.x && size.y - leading <= room.y;
    }

    /// The largest scale at which the text fits `room` with its words whole, down to the style's least.
    float ScaleFor(Vec2 room) {
        const auto fits = [&](float scale) { return FlowsInto(room / scale) && !splitWord_; };
        if (style_.minSize <= 0 || style_.minSize >= style_.size || fits(1)) return 1;
        float fitting = style_.minSize / style_.size;
        float tooLarge = 1;
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    /// Places the lines as last broken. Each takes a band of the line spacing, with its capitals in the middle.
    void Place(Rect box, TextLayout& layout) const {
        const float scale = layout.scale;
        const Font::Metrics metrics = font_.GetMetrics();
        const auto left = [&](TextAlign align, float width) {
            return box.min.x + margin_ * scale + (box.Width() - (width + 2 * margin_) * scale) * ShareBefore(align);
        };
        float height = lines_.empty() ? style_.size * style_.lineSpacing * scale : 0;
        for (const Line& line : lines_) height += line.size * style_.lineSpacing * scale;
        float top = box.max.y - (box.Height() - height) * ShareAbove(style_.valign);
        layout.end = {left(style_.align, 0), top - height / 2};

        for (const Line& line : lines_) {
            const float size = line.size * scale;
            const float middle = top - size * style_.lineSpacing / 2;
            const Vec2 start{left(line.align, line.width), middle - size * metrics.capHeight / 2};
            layout.end = {PlaceLine(line, start, layout), middle};
            top -= size * style_.lineSpacing;

            const Vec2 reach = Vec2{style_.outline + Overhang, style_.outline} * size;
            const Rect ink{start - Vec2{0, metrics.descent * size} - reach,
                           start + Vec2{line.width * scale, metrics.ascent * size} + reach};
            layout.bounds = &line == &lines_.front() ? ink : layout.bounds.Union(ink);
        }
    }

private:
    /// The room that one letter takes.
    struct Cell {
        float size = 0;
        float advance = 0;
        float kerning = 0;  ///< Against the letter before, if that is on the same line.
        float inset = 0;    ///< From the cell's start to the pen.
        const Sprite* icon = nullptr;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;  ///< Of its largest letter.
        TextAlign align = TextAlign::Left;
    };

    Cell CellOf(std::size_t index) const {
        const RichLetter& letter = letters_[index];
        Cell cell{.size = letter.size.value_or(style_.size)};
        if (!letter.icon.empty()) {
            cell.icon = FindSprite(letter.icon);
            if (cell.icon == nullptr) return cell;
            // A neighbour's outline must not touch the icon.
            cell.inset = (IconGap + style_.outline / 2) * cell.size;
            cell.advance = IconHeight * cell.size * cell.icon->size.x / cell.icon->size.y + 2 * cell.inset;
        } else if (IsSpace(letter.code)) {
            cell.advance = (font_.Advance(U' ') + ExtraSpace) * cell.size;
        } else if (IsDigit(letter.code)) {
            // One width for all, so that a running amount does not jitter.
            cell.advance = font_.Advance(U'0') * cell.size;
            cell.inset = (cell.advance - font_.Advance(letter.code) * cell.size) / 2;
        } else if (!IsControl(letter.code)) {
            cell.advance = font_.Advance(letter.code) * cell.size;
            if (index > 0 && IsKerned(letters_[index - 1])) {
                cell.kerning = font_.Kerning(letters_[index - 1].code, letter.code) * cell.size;
            }
        }
        if (letter.bold) cell.advance += TextLayout::BoldOffset * cell.size;
        return cell;
    }

    static bool HasInk(const RichLetter& letter) {
        return letter.icon.empty() && !IsSpace(letter.code) && !IsControl(letter.code);
    }
    static bool IsKerned(const RichLetter& letter) { return HasInk(letter) && !IsDigit(letter.code); }

    float Step(std::size_t index, std::size_t lineStart) const {
        return cells_[index].advance + (index > lineStart ? cells_[index].kerning : 0);
    }

    /// Adds the line that starts at `first`, and gives the start of the next: past the end when there is none.
    std::size_t AddLine(std::size_t first, float room) {
        std::size_t wordStart = first;
        std::size_t lastWordEnd = first;
        float width = 0;
        std::size_t i = first;
        for (; i < letters_.size() && letters_[i].code != U'\n'; ++i) {
            width += Step(i, first);
            if (IsSpace(letters_[i].code)) {
                if (wordStart < i) lastWordEnd = i;
                wordStart = i + 1;
            } else if (width > room && i > first) {
                const bool betweenWords = lastWordEnd > first;
                splitWord_ |= !betweenWords;
                lines_.push_back(LineOf(first, betweenWords ? lastWordEnd : i));
                return betweenWords ? wordStart : i;
            }
        }
        // Blanks hang over the end of a line: they take no room in it and do not move it off its alignment, as the
        // blank that the time format writes after "1h " must not.
        std::size_t end = width > room && wordStart == i ? lastWordEnd : i;
        while (end > first && IsSpace(letters_[end - 1].code)) --end;
        lines_.push_back(LineOf(first, end));
        return i + 1;
    }

    Line LineOf(std::size_t first, std::size_t end) const {
        Line line{.first = first, .end = end, .size = first == end ? style_.size : 0, .align = style_.align};
        for (std::size_t i = first; i < end; ++i) {
            line.width += Step(i, first);
            line.size = std::max(line.size, cells_[i].size);
            line.align = letters_[i].align.value_or(line.align);
        }
        return line;
    }

    /// Gives where the pen ends.
    float PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) const {
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Cell& cell = cells_[i];
            const RichLetter& letter = letters_[i];
            const float size = cell.size * layout.scale;
            pen.x += Step(i, line.first) * layout.scale;
            const float left = pen.x - (cell.advance - cell.inset) * layout.scale;
            if (cell.icon != nullptr) {
                const Vec2 extent = cell.icon->size * (IconHeight * size / cell.icon->size.y);
                const Vec2 center{left + extent.x / 2, pen.y + font_.GetMetrics().capHeight * size / 2};
                layout.icons.push_back({static_cast<int>(i), cell.icon, Rect::Around(center, extent)});
            } else if (HasInk(letter)) {
                layout.letters.push_back(
                    {static_cast<int>(i), letter.code, {left, pen.y}, size, letter.color, letter.bold});
            }
        }
        return pen.x;
    }

    std::span<const RichLetter> letters_;
    const TextStyle& style_;
    const Font& font_;
    float margin_;  ///< The outline's room at each end of a line.
    std::vector<Cell> cells_;
    std::vector<Line> lines_;
    bool splitWord_ = false;  ///< A word was longer than a line.
};

}  // namespace

TextLayout LayOutText(std::span<const RichLetter> letters, const TextStyle& style, const Font& font, Rect box) {
    Typesetter typesetter(letters, style, font);
    const Vec2 room{Limit(box.Width()), Limit(box.Height())};
    TextLayout layout;
    layout.scale = typesetter.ScaleFor(room);
    layout.overflows = !typesetter.FlowsInto(room / layout.scale);
    typesetter.Place(box, layout);
    return layout;
}

Vec2 MeasureText(std::span<const RichLetter> letters, const TextStyle& style, const Font& font, float width) {
    return Typesetter(letters, style, font).Flow(Limit(width));
}

}  // namespace vosk::engine
