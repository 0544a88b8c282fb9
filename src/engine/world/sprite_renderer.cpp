/*
 * Draws a sprite in a box worked out from its size and pivot, and invalidates the bounds only when
 * the sprite or the set size really changes.
 */
#include "engine/world/sprite_renderer.h"

#include <utility>

#include "engine/render/painter.h"

namespace vosk::engine {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) != sprite) InvalidateBounds();
}

Vec2 SpriteRenderer::Size() const {
    return size_.value_or(sprite_ ? sprite_->size * PixelSize() : Vec2{});
}

void SpriteRenderer::SetSize(Vec2 size) {
    if (std::exchange(size_, size) != size) InvalidateBounds();
}

Rect SpriteRenderer::LocalBounds() const {
    if (sprite_ == nullptr) return {};
    const Vec2 size = Size();
    // A sprite of 100 by 50 with its pivot at (50, 0), set to 4 by 2, reaches from (-2, 0) to (2,
    // 2).
    const Vec2 corner = -size * Vec2{sprite_->pivot.x / sprite_->size.x, sprite_->pivot.y / sprite_->size.y};
    return {corner, corner + size};
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (sprite_) painter.DrawSprite(*sprite_, LocalBounds(), PixelSize(), GetColor());
}

}  // namespace vosk::engine
