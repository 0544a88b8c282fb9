#include "platform/frame_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace vosk {
namespace {

using engine::DrawList;

/// Beyond this many separate areas a frame is drawn again in one, around them all.
constexpr std::size_t MostAreas = 48;
static_assert(MostAreas <= 64, "a block keeps its areas as the bits of a word");

std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 31;
    value *= 0x7FB5D329728EA185ULL;
    value ^= value >> 27;
    value *= 0x81DADEF4BC2DD44DULL;
    return value ^ (value >> 33);
}

std::uint64_t Combine(std::uint64_t hash, std::uint64_t value) {
    return Mix(hash ^ (value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2)));
}

/// `hash` with `vertex` folded in. Each of the vertex's words has an odd multiplier of its own, and the fold changes
/// `hash` one to one, so that corners which differ in one word never give the same hash. The bits are spread by one
/// whole mix after all of a triangle's corners, rather than one for each corner.
std::uint64_t Fold(std::uint64_t hash, const DrawList::Vertex& vertex) {
    static_assert(sizeof(DrawList::Vertex) == 20, "a vertex is hashed as two long words and a word");
    std::uint64_t place = 0;
    std::uint64_t colourAndU = 0;
    std::uint32_t v = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&vertex);
    std::memcpy(&place, bytes, sizeof place);
    std::memcpy(&colourAndU, bytes + 8, sizeof colourAndU);
    std::memcpy(&v, bytes + 16, sizeof v);
    const std::uint64_t words =
        place * 0x9E3779B97F4A7C15ULL ^ colourAndU * 0xC2B2AE3D27D4EB4FULL ^ std::uint64_t{v} * 0x165667B19E3779F9ULL;
    return std::rotl(hash ^ words, 23) * 0xFF51AFD7ED558CCDULL;
}

std::uint64_t HashOf(const engine::Rect& rect) {
    std::array<std::uint32_t, 4> words{};
    std::memcpy(words.data(), &rect, sizeof words);
    return Combine(words[0] | std::uint64_t{words[1]} << 32, words[2] | std::uint64_t{words[3]} << 32);
}

/// What a command draws with, besides its vertices.
std::uint64_t StateOf(const DrawList::Command& command) {
    std::uint64_t state = Combine(static_cast<std::uint64_t>(command.kind), command.reduced);
    if (command.texture) state = Combine(Combine(state, command.texture->id), command.texture->revision);
    return state;
}

/// A position in whole pixels within 0 to `limit`; not a number counts as 0.
int Pixel(float value, int limit) {
    if (!(value > 0)) return 0;
    if (value >= static_cast<float>(limit)) return limit;
    return static_cast<int>(value);
}

int Area(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

void Triangles::AddFan(std::span<const DrawList::Vertex> corners) {
    if (corners.size() < 3) return;
    const int first = base + static_cast<int>(vertices.size());
    std::ranges::copy(corners, vertices.Add(corners.size()));
    int* index = indices.Add(3 * (corners.size() - 2));
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
}

void Triangles::AddQuad(const DrawList::Vertex& a, const DrawList::Vertex& b, const DrawList::Vertex& c,
                        const DrawList::Vertex& d) {
    const int first = base + static_cast<int>(vertices.size());
    DrawList::Vertex* corner = vertices.Add(4);
    corner[0] = a;
    corner[1] = b;
    corner[2] = c;
    corner[3] = d;
    int* index = indices.Add(6);
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
}

void Triangles::AddIndexed(std::span<const DrawList::Vertex> from, std::span<const int> corners) {
    const int first = base + static_cast<int>(vertices.size());
    DrawList::Vertex* vertex = vertices.Add(corners.size());
    int* index = indices.Add(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertex[i] = from[corners[i]];
        index[i] = first + static_cast<int>(i);
    }
}

SDL_Rect PixelArea(const engine::Rect& bounds, engine::Vec2 scale, engine::Vec2 size) {
    const engine::Rect area = engine::Rect{bounds.min * scale, bounds.max * scale}.Intersection({{}, size});
    const int x = static_cast<int>(area.min.x);
    const int y = static_cast<int>(area.min.y);
    return {x, y, std::max(static_cast<int>(std::ceil(area.max.x)) - x, 0),
            std::max(static_cast<int>(std::ceil(area.max.y)) - y, 0)};
}

const std::vector<SDL_Rect>& FrameDamage::Update(const DrawList& list, engine::Vec2 scale, engine::Vec2 size) {
    const auto width = static_cast<int>(size.x);
    const auto height = static_cast<int>(size.y);
    const int columns = (width + TileSize - 1) / TileSize;
    const int rows = (height + TileSize - 1) / TileSize;
    if (columns != columns_ || rows != rows_) {
        columns_ = columns;
        rows_ = rows;
        tiles_.clear();
    }
    next_.assign(static_cast<std::size_t>(columns) * rows, 0);
    boxes_.resize(list.indices.size() / 3);

    const auto boxOf = [&](const SDL_Rect& area) {
        return Box{static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                   static_cast<std::int16_t>(area.x + area.w), static_cast<std::int16_t>(area.y + area.h)};
    };
    // A mask's layer shows only inside its bounds, so all that it holds is stamped there, as one.
    int depth = 0;
    std::uint64_t mask = 0;
    for (std::size_t c = 0; c < list.commands.size(); ++c) {
        const DrawList::Command& command = list.commands[c];
        if (command.kind == DrawList::Command::Kind::BeginMask) {
            if (depth++ == 0) mask = 0;
            mask = Combine(mask, HashOf(command.bounds));
        }
        const std::uint64_t state = StateOf(command);
        const int end = command.firstIndex + command.indexCount;
        for (int first = command.firstIndex; first + 2 < end;) {
            // Two triangles on one diagonal, as most pictures are, are taken as one quad.
            const int* corner = &list.indices[first];
            const bool pair = first + 5 < end && corner[3] == corner[0] && corner[4] == corner[2];
            std::uint64_t hash = state;
            float left = INFINITY;
            float top = INFINITY;
            float right = -INFINITY;
            float bottom = -INFINITY;
            // Each corner is hashed where it is read: most lists' quads share no corners, so hashing all vertices
            // first would hash as many, and store and load each hash besides.
            const auto take = [&](int index) {
                const DrawList::Vertex& vertex = list.vertices[index];
                hash = Fold(hash, vertex);
                left = std::min(left, vertex.x);
                right = std::max(right, vertex.x);
                top = std::min(top, vertex.y);
                bottom = std::max(bottom, vertex.y);
            };
            take(corner[0]);
            take(corner[1]);
            take(corner[2]);
            take(corner[pair ? 5 : 2]);
            hash = Mix(hash);
            // A pixel is coloured when its middle lies inside; one more each way leaves room for any rounding.
            const Box box{static_cast<std::int16_t>(Pixel(left * scale.x - 1, width)),
                          static_cast<std::int16_t>(Pixel(top * scale.y - 1, height)),
                          static_cast<std::int16_t>(Pixel(right * scale.x + 2, width)),
                          static_cast<std::int16_t>(Pixel(bottom * scale.y + 2, height))};
            boxes_[first / 3] = box;
            if (pair) boxes_[first / 3 + 1] = box;
            first += pair ? 6 : 3;
            if (depth > 0) {
                mask = Combine(mask, hash);
            } else {
                Stamp(box, hash);
            }
        }
        if (command.kind == DrawList::Command::Kind::EndMask && depth > 0) {
            mask = Combine(mask, HashOf(command.bounds));
            if (--depth == 0) Stamp(boxOf(PixelArea(command.bounds, scale, size)), mask);
        }
    }
    if (depth > 0) Stamp({0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)}, mask);

    FindAreas(width, height);
    tiles_.swap(next_);
    return areas_;
}

void FrameDamage::Cut(const DrawList& list, std::size_t index, const std::vector<SDL_Rect>& areas, engine::Vec2 scale,
                      Triangles& out) const {
    const auto inDesign = [&](const SDL_Rect& area) {
        const auto at = [](int pixels, float perDesign) { return static_cast<float>(pixels) / perDesign; };
        return engine::Rect{{at(area.x, scale.x), at(area.y, scale.y)},
                            {at(area.x + area.w, scale.x), at(area.y + area.h, scale.y)}};
    };
    // The pixels of `box` that lie in `area`.
    const auto overlap = [](const Box& box, const SDL_Rect& area) {
        const int width = std::min<int>(box.right, area.x + area.w) - std::max<int>(box.left, area.x);
        const int height = std::min<int>(box.bottom, area.y + area.h) - std::max<int>(box.top, area.y);
        return width > 0 && height > 0 ? width * height : 0;
    };
    const DrawList::Command& command = list.commands[index];
    const int end = command.firstIndex + command.indexCount;
    for (int first = command.firstIndex; first + 2 < end;) {
        const int* corner = &list.indices[first];
        // Most pictures are upright quads, two triangles on one diagonal, which are cut as one.
        const bool pair = first + 5 < end && corner[3] == corner[0] && corner[4] == corner[2];
        const int count = pair ? 6 : 3;
        // The update gave both triangles of a pair the box of the two.
        const Box box = boxes_[first / 3];
        first += count;
        if (box.right <= box.left || box.bottom <= box.top) continue;
        // The areas that it may reach, from the blocks that it touches. Its box lies within the viewport, from 0 up.
        std::uint64_t reached = 0;
        const auto blockOf = [](int pixel) { return static_cast<unsigned>(pixel) / BlockSize; };
        const unsigned firstColumn = blockOf(box.left);
        const unsigned lastColumn = blockOf(box.right - 1);
        const unsigned lastRow = blockOf(box.bottom - 1);
        for (unsigned row = blockOf(box.top); row <= lastRow; ++row) {
            const std::uint64_t* block = &areasOfBlock_[static_cast<std::size_t>(row) * blockColumns_];
            for (unsigned column = firstColumn; column <= lastColumn; ++column) reached |= block[column];
        }
        // The areas lie apart, so where those it touches hold all of its box between them, its parts cut at each of
        // them would colour just the pixels that it colours whole: it is drawn whole, once.
        int covered = 0;
        std::uint64_t touched = 0;
        for (; reached != 0; reached &= reached - 1) {
            const int area = std::countr_zero(reached);
            const int pixels = overlap(box, areas[area]);
            covered += pixels;
            if (pixels > 0) touched |= std::uint64_t{1} << area;
        }
        if (touched == 0) continue;
        const DrawList::Vertex& a = list.vertices[corner[0]];
        const DrawList::Vertex& b = list.vertices[corner[1]];
        const DrawList::Vertex& c = list.vertices[corner[2]];
        if (covered == (box.right - box.left) * (box.bottom - box.top)) {
            if (pair) {
                out.AddQuad(a, b, c, list.vertices[corner[5]]);
            } else {
                out.AddFan(std::array{a, b, c});
            }
            continue;
        }
        // A pair's second triangle is a-c-d, as its first two corners are the first's first and last.
        const std::array quad{a, b, c, list.vertices[corner[pair ? 5 : 2]]};
        const bool upright = pair && IsUpright(quad);
        const bool flat = pair && !upright && IsFlat(quad);
        for (; touched != 0; touched &= touched - 1) {
            const engine::Rect area = inDesign(areas[std::countr_zero(touched)]);
            if (upright) {
                ClipUpright(quad, area, out);
            } else if (flat) {
                // As one polygon, which takes fewer triangles than its two cut apart.
                Clip(quad, area, out);
            } else {
                Clip(std::array{a, b, c}, area, out);
                if (pair) Clip(std::array{a, c, quad[3]}, area, out);
            }
        }
    }
}

bool FrameDamage::IsUpright(const std::array<DrawList::Vertex, 4>& quad) {
    // Sides that run along the axes, texture coordinates and colours that change evenly across it.
    const auto& [a, b, c, d] = quad;
    const bool across = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool down = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    const auto sameColour = [&](const DrawList::Vertex& other) {
        return a.r == other.r && a.g == other.g && a.b == other.b && a.a == other.a;
    };
    return (across || down) && a.x != c.x && a.y != c.y && a.u + c.u == b.u + d.u && a.v + c.v == b.v + d.v &&
           sameColour(b) && sameColour(c) && sameColour(d);
}

bool FrameDamage::IsFlat(const std::array<DrawList::Vertex, 4>& quad) {
    const auto& [a, b, c, d] = quad;
    // Opposite sides alike, to a rounding of the corners' positions, and so are the texture coordinates.
    const float reach = std::max({std::abs(a.x), std::abs(a.y), std::abs(c.x), std::abs(c.y), 1.0F});
    const float rounding = reach * 1e-5F;
    const bool parallel = std::abs(a.x + c.x - b.x - d.x) <= rounding && std::abs(a.y + c.y - b.y - d.y) <= rounding;
    const float across = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
    const auto sameColour = [&](const DrawList::Vertex& other) {
        return a.r == other.r && a.g == other.g && a.b == other.b && a.a == other.a;
    };
    // Texture coordinates within a thousandth of a texel of a page 2048 texels wide.
    constexpr float Texels = 5e-7F;
    const bool even = std::abs(a.u + c.u - b.u - d.u) <= Texels && std::abs(a.v + c.v - b.v - d.v) <= Texels;
    return parallel && even && std::abs(across) > rounding && sameColour(b) && sameColour(c) && sameColour(d);
}

void FrameDamage::ClipUpright(const std::array<DrawList::Vertex, 4>& quad, const engine::Rect& bounds,
                              Triangles& triangles) {
    const auto& [a, b, c, d] = quad;
    const engine::Rect box =
        engine::Rect{{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}}.Intersection(
            bounds);
    if (box.IsEmpty()) return;
    // Texture coordinates change along each side by the same amount for each pixel; each corner moves into the box.
    const bool across = a.y == b.y;
    const DrawList::Vertex& alongX = across ? b : d;
    const DrawList::Vertex& alongY = across ? d : b;
    const auto place = [&](const DrawList::Vertex& corner) {
        DrawList::Vertex placed = corner;
        placed.x = std::clamp(corner.x, box.min.x, box.max.x);
        placed.y = std::clamp(corner.y, box.min.y, box.max.y);
        const float tx = (placed.x - a.x) / (alongX.x - a.x);
        const float ty = (placed.y - a.y) / (alongY.y - a.y);
        placed.u = a.u + tx * (alongX.u - a.u) + ty * (alongY.u - a.u);
        placed.v = a.v + tx * (alongX.v - a.v) + ty * (alongY.v - a.v);
        return placed;
    };
    triangles.AddQuad(place(a), place(b), place(c), place(d));
}

void FrameDamage::Clip(std::span<const DrawList::Vertex> polygon, const engine::Rect& bounds, Triangles& triangles) {
    const auto finite = [](const DrawList::Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (polygon.size() > 4 || !std::ranges::all_of(polygon, finite)) return;
    // Each side of the bounds in turn cuts off what lies beyond it, adding at most one corner; a quad keeps at most
    // eight.
    constexpr std::size_t Most = 10;
    std::array<DrawList::Vertex, Most> corners{};
    std::array<DrawList::Vertex, Most> kept{};
    std::ranges::copy(polygon, corners.begin());
    std::size_t count = polygon.size();
    const auto mix = [](std::uint8_t from, std::uint8_t to, float t) {
        return from == to ? from : static_cast<std::uint8_t>(std::lround(from + t * (to - from)));
    };
    for (int side = 0; side < 4 && count > 0; ++side) {
        const bool across = side < 2;  // The first two cut at an x, the others at a y.
        const float line = side == 0   ? bounds.min.x
                           : side == 1 ? bounds.max.x
                           : side == 2 ? bounds.min.y
                                       : bounds.max.y;
        // How far beyond the side a corner lies; a corner on it is kept as it is, and no corner is made there.
        const auto beyond = [&](const DrawList::Vertex& v) {
            const float value = across ? v.x : v.y;
            return side % 2 == 0 ? line - value : value - line;
        };
        const auto inside = [&](const DrawList::Vertex& v) { return beyond(v) <= 0; };
        if (std::all_of(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count), inside)) continue;
        std::size_t keeping = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const DrawList::Vertex& from = corners[(i + count - 1) % count];
            const DrawList::Vertex& to = corners[i];
            if (keeping + 2 > Most) return;  // Only corners that are not numbers can make so many.
            if ((beyond(from) < 0 && beyond(to) > 0) || (beyond(from) > 0 && beyond(to) < 0)) {
                const float t = across ? (line - from.x) / (to.x - from.x) : (line - from.y) / (to.y - from.y);
                kept[keeping++] = {.x = across ? line : from.x + t * (to.x - from.x),
                                   .y = across ? from.y + t * (to.y - from.y) : line,
                                   .r = mix(from.r, to.r, t),
                                   .g = mix(from.g, to.g, t),
                                   .b = mix(from.b, to.b, t),
                                   .a = mix(from.a, to.a, t),
                                   .u = from.u + t * (to.u - from.u),
                                   .v = from.v + t * (to.v - from.v)};
            }
            if (inside(to)) kept[keeping++] = to;
        }
        corners.swap(kept);
        count = keeping;
    }
    // What only touches the bounds is left out: it covers no pixel, and the driver would set it up all the same.
    float twiceArea = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DrawList::Vertex& from = corners[(i + count - 1) % count];
        const DrawList::Vertex& to = corners[i];
        twiceArea += from.x * to.y - to.x * from.y;
    }
    if (count >= 3 && twiceArea != 0) triangles.AddFan(std::span(corners).first(count));
}

void FrameDamage::Stamp(const Box& box, std::uint64_t hash) {
    if (box.right <= box.left || box.bottom <= box.top) return;
    const int lastColumn = (box.right - 1) / TileSize;
    const int lastRow = (box.bottom - 1) / TileSize;
    for (int row = box.top / TileSize; row <= lastRow; ++row) {
        std::uint64_t* tile = &next_[static_cast<std::size_t>(row) * columns_];
        for (int column = box.left / TileSize; column <= lastColumn; ++column) {
            // Not the same for the same stamps in another order.
            const std::uint64_t mixed = (tile[column] ^ hash) * 0x9E3779B97F4A7C15ULL;
            tile[column] = mixed << 29 | mixed >> 35;
        }
    }
}

void FrameDamage::FindAreasInBands(const std::vector<std::uint8_t>& changed, int bandRows) {
    // In each band of rows, the runs of columns in which a tile changed, as boxes as high as the changed tiles in the
    // run reach. A gap of one column is drawn over rather than cut. A box that begins at its band's top carries on
    // one above it over the same columns, if that one reaches down to the band, so that a tall figure is one box.
    areas_.clear();
    std::vector<int> firstRow(columns_);
    std::vector<int> lastRow(columns_);
    for (int top = 0; top < rows_; top += bandRows) {
        const int bottom = std::min(top + bandRows, rows_);
        for (int column = 0; column < columns_; ++column) {
            firstRow[column] = bottom;
            lastRow[column] = top - 1;
            for (int row = top; row < bottom; ++row) {
                if (!changed[static_cast<std::size_t>(row) * columns_ + column]) continue;
                firstRow[column] = std::min(firstRow[column], row);
                lastRow[column] = row;
            }
        }
        const std::size_t bandBegin = areas_.size();
        for (int column = 0; column < columns_;) {
            if (lastRow[column] < top) {
                ++column;
                continue;
            }
            SDL_Rect run{column, firstRow[column], 1, 0};
            int last = lastRow[column];
            int next = column + 1;
            for (; next < columns_; ++next) {
                if (lastRow[next] >= top) {
                    run.w = next + 1 - run.x;
                    run.y = std::min(run.y, firstRow[next]);
                    last = std::max(last, lastRow[next]);
                } else if (next + 1 >= columns_ || lastRow[next + 1] < top) {
                    break;
                }
            }
            run.h = last + 1 - run.y;
            column = next;
            const auto bandStart = areas_.begin() + static_cast<std::ptrdiff_t>(bandBegin);
            const auto above = std::find_if(areas_.begin(), bandStart, [&](const SDL_Rect& area) {
                return area.x == run.x && area.w == run.w && area.y + area.h == top;
            });
            if (run.y == top && above != bandStart) {
                above->h += run.h;
            } else {
                areas_.push_back(run);
            }
        }
    }
}

void FrameDamage::FindAreas(int width, int height) {
    // A byte for each tile, not a bit: the bands read it many times over, and a bit costs a shift and a mask each.
    changed_.resize(next_.size());
    for (std::size_t i = 0; i < next_.size(); ++i) changed_[i] = tiles_.empty() || tiles_[i] != next_[i];
    // Bands as high as a block at first; taller ones where that gives too many areas, and in the end one band.
    for (int bandRows = BlockSize / TileSize;; bandRows *= 2) {
        FindAreasInBands(changed_, bandRows);
        if (areas_.size() <= MostAreas) break;
        if (bandRows >= rows_) {
            SDL_Rect all = areas_.front();
            for (const SDL_Rect& area : areas_) all = Union(all, area);
            areas_.assign(1, all);
            break;
        }
    }

    long long drawn = 0;
    for (SDL_Rect& area : areas_) {
        area = {area.x * TileSize, area.y * TileSize, std::min(area.w * TileSize, width - area.x * TileSize),
                std::min(area.h * TileSize, height - area.y * TileSize)};
        drawn += Area(area);
    }
    blockColumns_ = (width + BlockSize - 1) / BlockSize;
    areasOfBlock_.assign(static_cast<std::size_t>(blockColumns_) * ((height + BlockSize - 1) / BlockSize), 0);
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const SDL_Rect& area = areas_[i];
        for (int row = area.y / BlockSize; row <= (area.y + area.h - 1) / BlockSize; ++row) {
            for (int column = area.x / BlockSize; column <= (area.x + area.w - 1) / BlockSize; ++column) {
                areasOfBlock_[static_cast<std::size_t>(row) * blockColumns_ + column] |= std::uint64_t{1} << i;
            }
        }
    }
    share_ = width > 0 && height > 0 ? static_cast<double>(drawn) / (static_cast<double>(width) * height) : 0;
}

}  // namespace vosk
