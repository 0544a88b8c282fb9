#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace vosk::engine {

/// Gathers triangles into few commands without changing the picture: they join the earliest batch of their texture that
/// lies above everything they overlap. Boxes are in the draw list's coordinates.
class Batcher {
public:
    void Begin(Vec2 screenSize);
    void Add(const Texture* texture, bool reduced, std::span<const int> indices, const Rect& bounds);

    /// What is added from here to `EndLayer` is drawn through a mask.
    void BeginLayer();
    /// Forgets the innermost layer if nothing was added to it, and tells whether it did.
    bool DropEmptyLayer();
    void EndLayer(const Texture* texture, std::span<const int> maskIndices);

    /// Writes the commands and indices of `list`.
    void Finish(DrawList& list) const;

private:
    /// The screen is cut into square cells, one bit of a row each.
    using Row = std::uint64_t;

    struct Cells {
        Row columns = 0;
        int firstRow = 0;
        int lastRow = 0;
    };

    struct Batch {
        DrawList::Command command;
        std::vector<int> indices;
        std::vector<Row> covered;
        bool open = false;  ///< More may join it.
    };

    Cells CellsOf(const Rect& bounds) const;
    Batch& Append(DrawList::Command::Kind kind, const Texture* texture, bool reduced = false);
    /// `cells` are those of `bounds`.
    void Fill(Batch& batch, std::span<const int> indices, const Rect& bounds, const Cells& cells);

    std::vector<Batch> batches_;  ///< Kept from frame to frame for their memory; the first `count_` are in use.
    std::size_t count_ = 0;
    std::vector<std::size_t> layerStarts_;
    float cellsPerPixel_ = 0;
    int rows_ = 0;
};

}  // namespace vosk::engine
