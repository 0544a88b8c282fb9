#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/bitmap.h"
#include "engine/assets/skeleton_data.h"

namespace vosk::bake {

struct SheetStyle {
    float scale = 1;
    engine::Color background = engine::Color::Rgb(0x7C8698);
};

/// Labelled drawings that flow in rows down one picture.
class Sheet {
public:
    using Pieces = std::vector<engine::SkeletonData::Piece>;

    explicit Sheet(SheetStyle style) : style_(style) {}

    /// Starts a new row under a title.
    void AddHeading(std::string title);
    /// `box` is the part of the pieces' space to show.
    void AddCell(std::string label, engine::Rect box, Pieces pieces);
    void Save(const std::string& file);

private:
    struct Cell {
        std::string label;
        bool isHeading = false;
        engine::Rect box;
        Pieces pieces;
        engine::Vec2 corner;  ///< Top left, in pixels of the sheet.
    };

    /// Places the cells and gives the size of the sheet.
    engine::Vec2 LayOut();
    void DrawCell(cairo_t* canvas, const Cell& cell);
    void DrawPiece(cairo_t* canvas, const engine::SkeletonData::Piece& piece);
    Bitmap PixelsOf(const engine::Sprite& sprite, engine::Color tint);

    SheetStyle style_;
    std::vector<Cell> cells_;
    std::map<std::string, Bitmap> pages_;  ///< By file.
};

}  // namespace vosk::bake
