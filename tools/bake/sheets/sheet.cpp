/*
 * Gathers labelled cells of sprite pieces, then paints them on one bitmap and writes that as a
 * PNG. Adding a cell draws nothing: the size of the bitmap is known only once the cells are
 * placed, so saving runs the layout first and paints after it. Each piece is cut from its texture
 * page, tinted and drawn through transforms that end in sheet pixels. Decoded pages are kept by
 * file name for later pieces.
 */
#include "bake/sheets/sheet.h"

#include <stdexcept>

#include "bake/files.h"

namespace vosk::bake {
namespace {

using engine::Vec2;

constexpr float RowWidth = 1900;
constexpr float Gap = 10;
constexpr float LabelSize = 13;
constexpr float LabelHeight = 18;
constexpr float LetterWidth = 0.62F * LabelSize;
constexpr double CellShade = 0.07;

void DrawLabel(cairo_t* canvas, const std::string& text, Vec2 corner, bool bold, engine::Color background) {
    cairo_select_font_face(canvas, "monospace", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, LabelSize);
    // Black ink on a light background, white on a dark one: 0.7 in each channel sums to 2.1 and
    // gets black.
    const double ink = background.r + background.g + background.b > 1.8F ? 0 : 1;
    cairo_set_source_rgb(canvas, ink, ink, ink);
    cairo_move_to(canvas, corner.x, corner.y + LabelSize);
    cairo_show_text(canvas, text.c_str());
    cairo_new_path(canvas);
}

std::uint32_t Tinted(std::uint32_t pixel, engine::Color tint) {
    const auto channel = [pixel](int shift, float factor) {
        return static_cast<std::uint32_t>(static_cast<float>((pixel >> shift) & 0xFF) * factor) << shift;
    };
    return channel(24, tint.a) | channel(16, tint.r * tint.a) | channel(8, tint.g * tint.a) |
           channel(0, tint.b * tint.a);
}

}  // namespace

void Sheet::AddHeading(std::string title) {
    cells_.push_back({.label = std::move(title), .isHeading = true});
}

void Sheet::AddCell(std::string label, engine::Rect box, Pieces pieces) {
    cells_.push_back({.label = std::move(label), .box = box, .pieces = std::move(pieces)});
}

Vec2 Sheet::LayOut() {
    Vec2 pen{Gap, Gap};
    Vec2 extent;
    bool rowEnded = false;
    for (Cell& cell : cells_) {
        const Vec2 size{std::max(cell.box.Width() * style_.scale, static_cast<float>(cell.label.size()) * LetterWidth),
                        cell.box.Height() * style_.scale + LabelHeight};
        // `extent.y` is the lowest edge so far, so a new row clears the tallest cell above it.
        // With the pen at 1500, a cell 450 wide would end at 1950, past `RowWidth`, and wraps.
        if (rowEnded || cell.isHeading || pen.x + size.x > RowWidth) pen = {Gap, extent.y + Gap};
        rowEnded = cell.isHeading;
        cell.corner = {std::round(pen.x), std::round(pen.y)};
        extent = {std::max(extent.x, pen.x + size.x), std::max(extent.y, pen.y + size.y)};
        pen.x += size.x + Gap;
    }
    return extent + Vec2{Gap, Gap};
}

void Sheet::Save(const std::string& file) {
    if (cells_.empty()) throw std::runtime_error("there is nothing to show");
    const Vec2 size = LayOut();
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    {
        const Canvas canvas = bitmap.AsCanvas();
        cairo_set_source_rgb(canvas.get(), style_.background.r, style_.background.g, style_.background.b);
        cairo_paint(canvas.get());
        for (const Cell& cell : cells_) DrawCell(canvas.get(), cell);
        // A Cairo context keeps its first error and ignores later calls, so one check covers all
        // the drawing.
        if (cairo_status(canvas.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("too large: lower the scale");
    }
    WriteFile(file, bitmap.ToPng());
}

void Sheet::DrawCell(cairo_t* canvas, const Cell& cell) {
    const Vec2 size = cell.box.Size() * style_.scale;
    DrawLabel(canvas, cell.label, cell.corner + Vec2{0, size.y}, cell.isHeading, style_.background);
    cairo_save(canvas);
    cairo_rectangle(canvas, cell.corner.x, cell.corner.y, size.x, size.y);
    cairo_set_source_rgba(canvas, 0, 0, 0, CellShade);
    cairo_fill(canvas);
    // Points pass through these in reverse order: the box's top left goes to the origin, y is
    // turned to run down, and the corner is added. For a box from (-10, 0) to (10, 30), scale 2
    // and corner (100, 50), the point (0, 0) lands on (120, 110).
    cairo_translate(canvas, cell.corner.x, cell.corner.y);
    cairo_scale(canvas, style_.scale, -style_.scale);
    cairo_translate(canvas, -cell.box.min.x, -cell.box.max.y);
    for (const auto& piece : cell.pieces) DrawPiece(canvas, piece);
    cairo_restore(canvas);
}

void Sheet::DrawPiece(cairo_t* canvas, const engine::SkeletonData::Piece& piece) {
    const engine::Sprite& sprite = *piece.sprite;
    Bitmap pixels = PixelsOf(sprite, piece.color);
    const Vec2 topLeft = Vec2{sprite.content.min.x, sprite.content.max.y} - sprite.pivot;
    const Vec2 texel{sprite.content.Width() / static_cast<float>(pixels.Width()),
                     -sprite.content.Height() / static_cast<float>(pixels.Height())};
    const engine::Affine to = piece.transform * engine::Affine::From(topLeft, 0, texel);
    constexpr float Collapsed = 1e-4F;
    // A matrix without an inverse would put the context in an error state and fail the whole
    // sheet, so a piece squashed flat is left out.
    if (std::abs(to.Determinant()) < Collapsed) return;

    const cairo_matrix_t matrix{to.xAxis.x, to.xAxis.y, to.yAxis.x, to.yAxis.y, to.origin.x, to.origin.y};
    cairo_save(canvas);
    cairo_transform(canvas, &matrix);
    cairo_set_source_surface(canvas, pixels.AsSurface().get(), 0, 0);
    // Without padding, filtering would blend the edge texels with the transparency around the
    // surface.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas, 0, 0, pixels.Width(), pixels.Height());
    cairo_fill(canvas);
    cairo_restore(canvas);
}

Bitmap Sheet::PixelsOf(const engine::Sprite& sprite, engine::Color tint) {
    const std::string& file = sprite.texture->file;
    if (!pages_.contains(file)) pages_.emplace(file, Bitmap::FromPng(ReadFile(file)));
    const Bitmap& page = pages_.at(file);
    const auto texels = [](float share, int side) {
        return static_cast<int>(std::lround(share * static_cast<float>(side)));
    };
    // The sprite's top is at `uv.max.y`, the smaller value, as v runs down the page; hence the
    // negated height. From 0.5 to 0.25 on a page 1024 high gives 256 rows, starting at row 256.
    Bitmap pixels = page.Crop({texels(sprite.uv.min.x, page.Width()), texels(sprite.uv.max.y, page.Height()),
                               texels(sprite.uv.Width(), page.Width()), texels(-sprite.uv.Height(), page.Height())});
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) pixels.At(x, y) = Tinted(pixels.At(x, y), tint);
    }
    return pixels;
}

}  // namespace vosk::bake
