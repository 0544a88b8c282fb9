#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

namespace vosk::engine {

/// Leaves out of a draw list what its occluders hide, and cuts away the hidden part of large polygons that they partly
/// cover, so that nothing is drawn only to be drawn over. It keeps its memory from one list to the next.
class Occlusion {
public:
    /// Writes the vertices of `list` anew, in the order they are drawn, each polygon's apart.
    void Cull(DrawList& list);

private:
    /// Copies the triangles of one command, leaving out what is hidden if `cull` says so.
    void CullTriangles(std::span<const int> triangles, bool cull);
    void CullPolygon(int first, int count);
    /// Writes what the covering boxes leave of the polygon; false when that would take too many pieces.
    bool Cut(std::span<const DrawList::Vertex> corners);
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
};

}  // namespace vosk::engine
