#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/render/draw_list.h"

namespace vosk {

/// The whole pixels of a target `size` pixels large that `bounds`, in design pixels times `scale`, touches; empty when
/// it lies beyond the target. From the target's upper left corner.
SDL_Rect PixelArea(const engine::Rect& bounds, engine::Vec2 scale, engine::Vec2 size);

/// Items of plain data, kept from frame to frame, to which a few at a time are added in place. Unlike a vector's, the
/// room for them is not filled in before they are written, nor is growing checked for each item.
template <typename Item>
class Items {
    static_assert(std::is_trivially_copyable_v<Item>);

public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Item* data() const { return room_.data(); }
    const Item* begin() const { return room_.data(); }
    const Item* end() const { return room_.data() + count_; }
    const Item& operator[](std::size_t index) const { return room_[index]; }
    void clear() { count_ = 0; }
    /// Room for `count` more items at the end, for the caller to write. What pointed into the items before may not
    /// point there any more.
    Item* Add(std::size_t count) {
        if (count_ + count > room_.size()) room_.resize(std::max(2 * room_.size(), count_ + count));
        Item* added = room_.data() + count_;
        count_ += count;
        return added;
    }

private:
    std::vector<Item> room_;  ///< As many as were ever needed at once; those past `count_` are of no use.
    std::size_t count_ = 0;
};

/// Triangles made for a frame, which follow the list's own vertices and indices.
struct Triangles {
    int base = 0;  ///< The vertices before these, whose indices these follow.
    Items<engine::DrawList::Vertex> vertices;
    Items<int> indices;

    void Clear(int before) {
        base = before;
        vertices.clear();
        indices.clear();
    }
    /// A convex polygon, as a fan of triangles from its first corner.
    void AddFan(std::span<const engine::DrawList::Vertex> corners);
    /// The triangles of `corners`, indices into `from`, as they are.
    void AddIndexed(std::span<const engine::DrawList::Vertex> from, std::span<const int> corners);
    /// Drawn as the triangles 0-1-2 and 0-2-3.
    void AddQuad(const engine::DrawList::Vertex& a, const engine::DrawList::Vertex& b,
                 const engine::DrawList::Vertex& c, const engine::DrawList::Vertex& d);
};

/// Finds where a frame can differ from the one before it, so that a renderer which keeps its picture draws only there.
/// The viewport is cut into square tiles, and each tile keeps a hash of all that is drawn over it, in order: of each
/// triangle whose pixels may reach it, with its vertices, texture and the texture's revision, and of each mask that
/// covers it, with everything inside the mask. A tile whose hash changed is drawn again.
class FrameDamage {
public:
    /// Pixels each way. Small enough that a walking figure takes few tiles beyond its own outline.
    static constexpr int TileSize = 16;
    /// Pixels each way of the blocks in which areas are looked up.
    static constexpr int BlockSize = 64;

    /// The areas to draw again, in the viewport's pixels from its upper left corner, scaled by `scale` from design
    /// pixels; apart, and between them covering every tile that changed. The whole viewport after `Forget`, or when
    /// its size changed; none when nothing did.
    const std::vector<SDL_Rect>& Update(const engine::DrawList& list, engine::Vec2 scale, engine::Vec2 size);
    /// The next update draws everything again.
    void Forget() { tiles_.clear(); }

    /// Adds to `triangles` the parts of the triangles of `command`, the `index`th of the list last updated, that lie
    /// in `areas` (as `Update` gave them, for `scale`), in the list's order. A triangle that lies within the areas, in
    /// one or across several, is added whole.
    void Cut(const engine::DrawList& list, std::size_t index, const std::vector<SDL_Rect>& areas, engine::Vec2 scale,
             Triangles& triangles) const;
    /// Adds the part of the convex polygon of `corners` (at most four) inside `bounds` to `triangles`. Where they were
    /// cut, their edges lie exactly on those of `bounds`, so that parts cut at whole pixels colour each pixel as the
    /// polygon did.
    static void Clip(std::span<const engine::DrawList::Vertex> corners, const engine::Rect& bounds,
                     Triangles& triangles);
    /// Whether the quad of corners `quad`, drawn as triangles 0-1-2 and 0-2-3, is a parallelogram over which texture
    /// coordinates change evenly, all of one colour: then it colours each pixel as any other pair of its triangles
    /// would, and may be cut as one polygon.
    static bool IsFlat(const std::array<engine::DrawList::Vertex, 4>& quad);
    /// Whether the quad of corners `quad`, drawn as triangles 0-1-2 and 0-2-3, is an upright box over which texture
    /// coordinates change evenly, all of one colour.
    static bool IsUpright(const std::array<engine::DrawList::Vertex, 4>& quad);
    /// Adds the part of such a quad inside `bounds` to `triangles`, as a quad.
    static void ClipUpright(const std::array<engine::DrawList::Vertex, 4>& quad, const engine::Rect& bounds,
                            Triangles& triangles);
    /// The share of the viewport's pixels that the last update gave to draw again.
    double Share() const { return share_; }

private:
    /// The pixels a triangle may colour, from its upper left corner, one past the last.
    struct Box {
        std::int16_t left, top, right, bottom;
    };

    /// Mixes `hash` into the tiles that `box` touches.
    void Stamp(const Box& box, std::uint64_t hash);
    void FindAreas(int width, int height);
    /// Areas, in tiles, that cover the `changed` tiles, found in bands `bandRows` tiles high.
    void FindAreasInBands(const std::vector<std::uint8_t>& changed, int bandRows);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> tiles_;  ///< Of the last frame; none before the first.
    std::vector<std::uint64_t> next_;
    std::vector<std::uint8_t> changed_;  ///< By tile, whether its hash differs from the last frame's.
    std::vector<Box> boxes_;             ///< Of each triangle, by its first index over three.
    std::vector<SDL_Rect> areas_;
    int blockColumns_ = 0;
    std::vector<std::uint64_t> areasOfBlock_;  ///< By block of pixels: a bit for each area that reaches into it.
    double share_ = 1;
};

}  // namespace vosk
