#include "engine/render/occlusion.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vosk::engine {
namespace {

using Kind = DrawList::Command::Kind;

/// Design pixels squared: a polygon smaller than this is only left out whole, and hiding less than this of a larger
/// one is not worth the corners that cutting it adds.
constexpr float LeastCutArea = 64 * 64;
/// Pieces that one polygon may be cut into; a polygon that would need more stays whole.
constexpr std::size_t MostPieces = 24;
constexpr float RowHeight = 64;  ///< Design pixels: occluders are looked up by the rows of the screen they span.
constexpr float Far = std::numeric_limits<float>::max();

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Whether every side runs along an axis. Cutting such a polygon along the axes keeps its sides exactly where they
/// were.
bool IsUpright(std::span<const DrawList::Vertex> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DrawList::Vertex& from = corners[i];
        const DrawList::Vertex& to = corners[(i + 1) % corners.size()];
        if (from.x != to.x && from.y != to.y) return false;
    }
    return true;
}

int RowOf(float y) {
    return std::max(0, static_cast<int>(y / RowHeight));
}

}  // namespace

void Occlusion::Cull(DrawList& list) {
    if (list.occluders.empty()) return;
    list_ = &list;
    for (std::vector<int>& row : rows_) row.clear();
    lastHidden_ = 0;
    for (int i = 0; i < std::ssize(list.occluders); ++i) {
        const Rect& box = list.occluders[i].box;
        lastHidden_ = std::max(lastHidden_, list.occluders[i].laterThan);
        for (int row = RowOf(box.min.y); row <= RowOf(box.max.y); ++row) {
            if (row >= std::ssize(rows_)) rows_.resize(row + 1);
            rows_[row].push_back(i);
        }
    }
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    checking_ = list.checkReuse;
    newCuts_.clear();
    nextCut_ = 0;

    for (DrawList::Command command : list.commands) {
        const std::span<const int> triangles = std::span(list.indices).subspan(command.firstIndex, command.indexCount);
        command.firstIndex = static_cast<int>(indices_.size());
        CullTriangles(triangles, command.kind == Kind::Draw);
        command.indexCount = static_cast<int>(indices_.size()) - command.firstIndex;
        if (command.kind != Kind::Draw || command.indexCount > 0) commands_.push_back(command);
    }
    // The list's old memory serves the next one.
    list.vertices.swap(vertices_);
    list.indices.swap(indices_);
    list.commands.swap(commands_);
    cuts_.swap(newCuts_);
    list_ = nullptr;
}

/// The painter lays each polygon out as a fan of triangles from its first vertex, over vertices of its own.
void Occlusion::CullTriangles(std::span<const int> triangles, bool cull) {
    for (std::size_t at = 0; at < triangles.size();) {
        const int first = triangles[at];
        std::size_t end = at;
        for (int next = first + 1; end < triangles.size() && triangles[end] == first && triangles[end + 1] == next &&
                                   triangles[end + 2] == next + 1;
             ++next) {
            end += 3;
        }
        if (end == at) {  // Not a fan: kept as it is.
            WriteWhole();
            for (std::size_t i = at; i < at + 3; ++i) {
                indices_.push_back(static_cast<int>(vertices_.size()));
                vertices_.push_back(list_->vertices[triangles[i]]);
            }
            at += 3;
            continue;
        }
        const int count = static_cast<int>((end - at) / 3 + 2);
        if (!cull || CullPolygon(first, count)) KeepWhole(triangles.subspan(at, end - at), first, count);
        at = end;
    }
    WriteWhole();
}

void Occlusion::KeepWhole(std::span<const int> triangles, int first, int count) {
    // Polygons that follow each other in the triangles and in the vertices are copied together, as Emit would have
    // copied them one by one.
    if (!whole_.empty() && whole_.data() + whole_.size() == triangles.data() && wholeEnd_ == first) {
        whole_ = std::span(whole_.data(), whole_.size() + triangles.size());
    } else {
        WriteWhole();
        whole_ = triangles;
        wholeFirst_ = first;
    }
    wholeEnd_ = first + count;
}

void Occlusion::WriteWhole() {
    if (whole_.empty()) return;
    const int shift = static_cast<int>(vertices_.size()) - wholeFirst_;
    const auto from = list_->vertices.begin() + wholeFirst_;
    vertices_.insert(vertices_.end(), from, from + (wholeEnd_ - wholeFirst_));
    const std::size_t at = indices_.size();
    indices_.insert(indices_.end(), whole_.begin(), whole_.end());
    for (auto index = indices_.begin() + static_cast<std::ptrdiff_t>(at); index != indices_.end(); ++index) {
        *index += shift;
    }
    whole_ = {};
}

bool Occlusion::CullPolygon(int first, int count) {
    if (first >= lastHidden_) return true;
    const std::span<const DrawList::Vertex> corners = std::span(list_->vertices).subspan(first, count);
    Rect bounds{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const DrawList::Vertex& corner : corners.subspan(1)) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }

    // Each occluder that the polygon meets is met in the first row that the two share. A turned one is not cut: the
    // corners that cutting adds would move its slanted sides by a rounding, and so the pixels along them.
    const bool small = Area(bounds) < LeastCutArea || !IsUpright(corners);
    const int top = RowOf(bounds.min.y);
    const int bottom = std::min(small ? top : RowOf(bounds.max.y), static_cast<int>(std::ssize(rows_)) - 1);
    covering_.clear();
    for (int row = top; row <= bottom; ++row) {
        for (auto i = rows_[row].rbegin(); i != rows_[row].rend(); ++i) {
            const DrawList::Occluder& occluder = list_->occluders[*i];
            if (occluder.laterThan <= first) break;
            if (!occluder.box.Overlaps(bounds) || std::max(RowOf(occluder.box.min.y), top) != row) continue;
            if (Encloses(occluder.box, bounds)) return false;
            if (!small && Area(occluder.box.Intersection(bounds)) >= LeastCutArea) covering_.push_back(occluder.box);
        }
    }
    if (covering_.empty()) return true;
    WriteWhole();
    CutOrEmit(first, count);
    return false;
}

void Occlusion::CutOrEmit(int first, int count) {
    const std::span<const DrawList::Vertex> corners = std::span(list_->vertices).subspan(first, count);
    const int firstVertex = static_cast<int>(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    Cutting* kept = FindCut(corners);
    if (kept && !checking_) {
        // The cut depends on nothing but the corners and the boxes, so it gives the same pieces again.
        vertices_.insert(vertices_.end(), kept->vertices.begin(), kept->vertices.end());
        for (const int index : kept->indices) indices_.push_back(firstVertex + index);
        newCuts_.push_back(std::move(*kept));
        kept->corners.clear();
        return;
    }
    if (count > static_cast<int>(Polygon::MostCorners) || !Cut(corners)) Emit(first, count);
    Cutting& made = newCuts_.emplace_back();
    made.corners.assign(corners.begin(), corners.end());
    made.covering = covering_;
    made.vertices.assign(vertices_.begin() + firstVertex, vertices_.end());
    for (auto index = indices_.begin() + static_cast<std::ptrdiff_t>(firstIndex); index != indices_.end(); ++index) {
        made.indices.push_back(*index - firstVertex);
    }
    if (kept && made != *kept) throw std::logic_error("a polygon kept from the last list was cut otherwise again");
    if (kept) kept->corners.clear();
}

Occlusion::Cutting* Occlusion::FindCut(std::span<const DrawList::Vertex> corners) {
    for (std::size_t n = 0; n < cuts_.size(); ++n) {
        Cutting& cut = cuts_[(nextCut_ + n) % cuts_.size()];
        if (std::ranges::equal(cut.corners, corners) && cut.covering == covering_) {
            nextCut_ = (nextCut_ + n + 1) % cuts_.size();
            return &cut;
        }
    }
    return nullptr;
}

bool Occlusion::Cut(std::span<const DrawList::Vertex> corners) {
    std::array<Polygon::Corner, Polygon::MostCorners> start;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        start[i] = {{corners[i].x, corners[i].y}, {corners[i].u, corners[i].v}};
    }
    pieces_.assign(1, Polygon(std::span(start).first(corners.size())));
    for (const Rect& box : covering_) {
        next_.clear();
        for (const Polygon& piece : pieces_) {
            const Rect bounds = piece.Bounds();
            if (!box.Overlaps(bounds)) {
                next_.push_back(piece);
                continue;
            }
            if (Encloses(box, bounds)) continue;
            // What lies outside the box: the bands above and below it, and the parts on either side.
            for (const Rect& outside :
                 {Rect{{-Far, -Far}, {Far, box.min.y}}, Rect{{-Far, box.max.y}, {Far, Far}},
                  Rect{{-Far, box.min.y}, {box.min.x, box.max.y}}, Rect{{box.max.x, box.min.y}, {Far, box.max.y}}}) {
                if (!outside.Overlaps(bounds)) continue;
                Polygon& part = next_.emplace_back(piece);
                part.ClipTo(outside);
                if (part.IsEmpty()) next_.pop_back();
            }
        }
        if (next_.size() > MostPieces) return false;
        std::swap(pieces_, next_);
    }
    DrawList::Vertex vertex = corners[0];
    for (const Polygon& piece : pieces_) {
        const int base = static_cast<int>(vertices_.size());
        for (const Polygon::Corner& corner : piece.Corners()) {
            vertex.x = corner.position.x;
            vertex.y = corner.position.y;
            vertex.u = corner.uv.x;
            vertex.v = corner.uv.y;
            vertices_.push_back(vertex);
        }
        for (int i = 2; i < std::ssize(piece.Corners()); ++i) {
            for (const int corner : {0, i - 1, i}) indices_.push_back(base + corner);
        }
    }
    return true;
}

void Occlusion::Emit(int first, int count) {
    const int base = static_cast<int>(vertices_.size());
    const auto corners = list_->vertices.begin() + first;
    vertices_.insert(vertices_.end(), corners, corners + count);
    for (int i = 2; i < count; ++i) {
        for (const int corner : {0, i - 1, i}) indices_.push_back(base + corner);
    }
}

}  // namespace vosk::engine
