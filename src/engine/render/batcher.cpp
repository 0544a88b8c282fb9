/*
 * Sorts each frame's triangles into batches that can be reordered only where nothing overlaps,
 * judged on a coarse grid of screen cells. Begin resets the grid, Add and the layer calls fill
 * batches, and Finish joins their indices into one list. Layers nest as a stack of start
 * positions, so each BeginLayer needs its own EndLayer or a DropEmptyLayer that returns true.
 */
#include "engine/render/batcher.h"

#include <limits>

namespace vosk::engine {
namespace {

using Kind = DrawList::Command::Kind;

constexpr int Columns = std::numeric_limits<std::uint64_t>::digits;

}  // namespace

void Batcher::Begin(Vec2 screenSize) {
    count_ = 0;
    layerStarts_.clear();
    // Cells are square: a screen of 1024 by 576 gets 64 columns of 16 pixels and 37 rows, the last
    // for the lower edge.
    cellsPerPixel_ = Columns / screenSize.x;
    rows_ = static_cast<int>(screenSize.y * cellsPerPixel_) + 1;
}

void Batcher::Add(const Texture* texture, bool reduced, std::span<const int> indices, const Rect& bounds) {
    const Cells cells = CellsOf(bounds);
    const std::size_t floor = layerStarts_.empty() ? 0 : layerStarts_.back();
    Batch* home = nullptr;
    for (std::size_t i = count_; i-- > floor;) {
        Batch& batch = batches_[i];
        // Checked before the overlap, as triangles may join the very batch they overlap: they are
        // drawn after those in it.
        if (batch.open && batch.command.texture == texture && batch.command.reduced == reduced) home = &batch;
        Row covered = 0;
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) covered |= batch.covered[row];
        // Going further back would draw these triangles under something they may cover. Sharing a
        // cell is enough, so a near miss costs a batch but never changes the picture.
        if (covered & cells.columns) break;
    }
    Fill(home ? *home : Append(Kind::Draw, texture, reduced), indices, bounds, cells);
}

void Batcher::BeginLayer() {
    layerStarts_.push_back(count_);
    Append(Kind::BeginMask, nullptr);
}

bool Batcher::DropEmptyLayer() {
    if (count_ > layerStarts_.back() + 1) return false;
    --count_;
    layerStarts_.pop_back();
    return true;
}

void Batcher::EndLayer(const Texture* texture, std::span<const int> maskIndices) {
    const std::size_t start = layerStarts_.back();
    layerStarts_.pop_back();
    // Relies on the layer holding something, so DropEmptyLayer has to be asked first.
    Rect bounds = batches_[start + 1].command.bounds;
    for (std::size_t i = start + 1; i < count_; ++i) {
        bounds = bounds.Union(batches_[i].command.bounds);
        // A later draw that joined one of these would land inside the finished layer.
        batches_[i].open = false;
    }
    batches_[start].command.bounds = bounds;
    Fill(Append(Kind::EndMask, texture), maskIndices, bounds, CellsOf(bounds));
}

void Batcher::Finish(DrawList& list) const {
    list.commands.clear();
    list.indices.clear();
    for (const Batch& batch : std::span(batches_).first(count_)) {
        DrawList::Command& command = list.commands.emplace_back(batch.command);
        command.firstIndex = static_cast<int>(list.indices.size());
        command.indexCount = static_cast<int>(batch.indices.size());
        list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
    }
}

Batcher::Cells Batcher::CellsOf(const Rect& bounds) const {
    const auto cell = [&](float at, int count) {
        // Clamped before the cast, so boxes beyond the screen count in its edge cells and the
        // shifts below stay within 0 to 63.
        return static_cast<int>(std::clamp(at * cellsPerPixel_, 0.0F, static_cast<float>(count - 1)));
    };
    constexpr Row All = ~Row{0};
    // For columns 2 to 4, the first mask clears bits 0 and 1, the second those above 4.
    return {All << cell(bounds.min.x, Columns) & All >> (Columns - 1 - cell(bounds.max.x, Columns)),
            cell(bounds.min.y, rows_), cell(bounds.max.y, rows_)};
}

Batcher::Batch& Batcher::Append(Kind kind, const Texture* texture, bool reduced) {
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.command = {.kind = kind, .texture = texture, .reduced = reduced};
    batch.indices.clear();
    batch.covered.assign(rows_, 0);
    batch.open = kind == Kind::Draw;
    return batch;
}

void Batcher::Fill(Batch& batch, std::span<const int> indices, const Rect& bounds, const Cells& cells) {
    batch.command.bounds = batch.indices.empty() ? bounds : batch.command.bounds.Union(bounds);
    batch.indices.insert(batch.indices.end(), indices.begin(), indices.end());
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) batch.covered[row] |= cells.columns;
}

}  // namespace vosk::engine
