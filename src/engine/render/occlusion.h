#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

namespace vosk::engine {

/// Leaves out of a draw list what its occluders hide, and cuts away the hidden part of large polygons that they partly
/// cover, so that nothing is drawn only to be drawn over. It keeps its memory from one list to the next, and the cuts
/// of the last list: from frame to frame most pictures and the boxes over them stay where they were.
class Occlusion {
public:
    /// Writes the vertices of `list` anew, in the order they are drawn, each polygon's apart. With `checkReuse` a cut
    /// kept from the last list is made again, and `std::logic_error` thrown if that gives anything else.
    void Cull(DrawList& list);

private:
    /// A polygon that boxes partly covered, and what was written for it, counted from its own first vertex.
    struct Cutting {
        std::vector<DrawList::Vertex> corners;
        std::vector<Rect> covering;
        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;

        bool operator==(const Cutting&) const = default;
    };

    /// Copies the triangles of one command, leaving out what is hidden if `cull` says so.
    void CullTriangles(std::span<const int> triangles, bool cull);
    /// Whether the polygon is drawn whole; if not, writes what is left of it.
    bool CullPolygon(int first, int count);
    /// Copies a polygon whole, with those kept whole just before it.
    void KeepWhole(std::span<const int> triangles, int first, int count);
    /// Writes the polygons kept whole so far.
    void WriteWhole();
    /// Writes what the covering boxes leave of the polygon; false when that would take too many pieces.
    bool Cut(std::span<const DrawList::Vertex> corners);
    /// Writes what the covering boxes leave of the polygon, as it was written for the last list if it was the same.
    void CutOrEmit(int first, int count);
    /// The cut of the last list with these corners and `covering_`, or null.
    Cutting* FindCut(std::span<const DrawList::Vertex> corners);
    /// Copies a polygon whole.
    void Emit(int first, int count);

    DrawList* list_ = nullptr;
    std::vector<std::vector<int>> rows_;  ///< The occluders that span each row, in the order they were drawn.
    std::vector<DrawList::Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawList::Command> commands_;
    std::vector<Rect> covering_;
    std::vector<Polygon> pieces_;
    std::vector<Polygon> next_;
    std::vector<Cutting> cuts_;     ///< Of the last list; those that served this one are left empty.
    std::vector<Cutting> newCuts_;  ///< Of this list.
    std::size_t nextCut_ = 0;       ///< In `cuts_`: the polygons come in the same order from list to list.
    bool checking_ = false;
    int lastHidden_ = 0;          ///< No polygon from this vertex on lies under an occluder.
    std::span<const int> whole_;  ///< The triangles of the polygons kept whole and not yet written.
    int wholeFirst_ = 0;          ///< Their vertices.
    int wholeEnd_ = 0;
};

}  // namespace vosk::engine
