/*
 * Cuts a convex polygon down to a box, with texture coordinates carried along. ClipTo calls Cut
 * for the sides of the box that the bounds reach beyond, and each cut works on the corners left by
 * the one before.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <utility>

namespace vosk::engine {

Polygon::Polygon(std::span<const Corner> corners) : count_(std::min(corners.size(), MostCorners)) {
    std::copy_n(corners.begin(), count_, corners_.begin());
}

Rect Polygon::Bounds() const {
    Rect bounds{corners_[0].position, corners_[0].position};
    for (const Corner& corner : Corners()) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

void Polygon::ClipTo(const Rect& box) {
    if (IsEmpty()) return;
    const Rect bounds = Bounds();
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        if (bounds.min.*axis < box.min.*axis) Cut(axis, box.min.*axis, 1);
        if (bounds.max.*axis > box.max.*axis) Cut(axis, box.max.*axis, -1);
    }
}

void Polygon::Cut(float Vec2::*axis, float limit, float inward) {
    const std::array<Corner, MostCorners> whole = corners_;
    const std::size_t wholeCount = std::exchange(count_, 0);
    for (std::size_t i = 0; i < wholeCount && count_ + 2 <= MostCorners; ++i) {
        const Corner& from = whole[i];
        const Corner& to = whole[(i + 1) % wholeCount];
        const float fromDepth = (from.position.*axis - limit) * inward;
        const float toDepth = (to.position.*axis - limit) * inward;
        if (fromDepth >= 0) corners_[count_++] = from;
        // No crossing inside this edge: an end right on the line is kept as a corner in its own
        // turn, not added twice.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 3 and -1 give t = 3 / 4.
        const float t = fromDepth / (fromDepth - toDepth);
        corners_[count_] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
        // Interpolation may miss the line by rounding, so the coordinate is set to it exactly.
        corners_[count_++].position.*axis = limit;
    }
}

}  // namespace vosk::engine
