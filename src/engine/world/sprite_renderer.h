#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace vosk::engine {

/// A picture in the world with its pivot on the node. Draws nothing without a sprite.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr, int sortingOrder = 0) : sprite_(sprite) {
        SetSortingOrder(sortingOrder);
    }

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);

    /// In world units: the sprite's own until one is set. A sliced sprite keeps its borders.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    Rect LocalBounds() const override;
    void Paint(Painter& painter) const override;

private:
    const Sprite* sprite_;
    std::optional<Vec2> size_;
};

}  // namespace vosk::engine
