/*
 * Does the plane geometry of points, boxes and affine transforms, as plain values that share no
 * state. Boxes and transforms are built on the vector arithmetic. Transforms compose from the
 * inner one outwards, and an inverse takes points back again. A box may have its edges crossed,
 * which counts as empty and is not corrected.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vosk::engine {

/// A point, offset, size or scale. x runs right and y up, in the world and on the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // `t` is not clamped: from 10 to 20, 0.5 gives 15 and 1.5 gives 25.
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// An axis-aligned box.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The min edges are inside and the max edges outside, so a point on the edge that two
    // neighbours share belongs to one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict on both sides, so boxes that merely touch do not overlap.
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    constexpr Rect Intersection(const Rect& o) const {
        // Boxes that lie apart give crossed edges: 0 to 2 against 5 to 8 gives min 5 and max 2,
        // which `IsEmpty` reports.
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr Rect Union(const Rect& o) const {
        // An empty box is not skipped: a default one stretches the result to the origin.
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four sides of a box.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float d) { return {d, d, d, d}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    constexpr bool operator==(const Insets&) const = default;
};

/// An affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr bool operator==(const Affine&) const = default;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(Radians(degrees));
        const float s = std::sin(Radians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    // Leaves the origin out, as suits offsets and axes; positions go through `Point`.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner axes are directions and must not pick up this origin; the inner origin is a
        // position and must.
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// A collapsed transform has no inverse; it gives one that maps everything to the origin.
    constexpr Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
        // Needs the inverted axes first. With scale 2 and origin 10 they are 0.5 and the origin
        // becomes -5, so 14 goes back to 2.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The smallest box that holds the transformed `box`.
    Rect Bounds(const Rect& box) const {
        const Vec2 half = box.Size() / 2;
        // Absolute values add up the farthest reach of any corner. A 4 by 2 box turned by 90
        // degrees has half sizes 2 and 1, reaches 1 and 2, and so gives 2 by 4.
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        return Rect::Around(Point(box.Center()), reach * 2);
    }
};

}  // namespace vosk::engine
