/*
 * Looks up a sprite's alpha in its coarse grid, taking the one cell under the point without
 * blending.
 */
#include "engine/assets/sprite.h"

namespace vosk::engine {

float Sprite::AlphaAt(Vec2 share) const {
    if (hitAlpha.empty()) return 1;
    if (!(share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1)) return 0;
    const int rows = static_cast<int>(hitAlpha.size()) / hitColumns;
    // A share of exactly 1 would land one past the last column.
    const int column = std::min(static_cast<int>(share.x * static_cast<float>(hitColumns)), hitColumns - 1);
    const int row = std::min(static_cast<int>((1 - share.y) * static_cast<float>(rows)), rows - 1);
    return static_cast<float>(hitAlpha[row * hitColumns + column]) / 255;
}

}  // namespace vosk::engine
