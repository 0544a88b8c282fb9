#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/core/math.h"

namespace vosk::engine {

/// A convex polygon whose corners carry texture coordinates, for cutting pictures to boxes.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Each side of a box cuts a corner off at most, which adds one, or two with rounding.
    static constexpr std::size_t MostCorners = 16;

    Polygon() = default;
    explicit Polygon(std::span<const Corner> corners);

    std::span<const Corner> Corners() const { return std::span(corners_).first(count_); }
    bool IsEmpty() const { return count_ < 3; }
    Rect Bounds() const;

    /// Keeps only what lies inside `box`; texture coordinates follow the positions.
    void ClipTo(const Rect& box);

private:
    /// Keeps the side of the line `axis` = `limit` that `inward` points to.
    void Cut(float Vec2::*axis, float limit, float inward);

    std::array<Corner, MostCorners> corners_;
    std::size_t count_ = 0;
};

}  // namespace vosk::engine
