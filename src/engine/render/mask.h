#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace vosk::engine {

/// Clips all that is drawn below its node to the node's box, and taps too. With a sprite, stretched or sliced over that
/// box, it also clips to the sprite's alpha, which costs a layer. In the world it sorts as a group of order 0, unless
/// its node has a `SortingGroup`.
class Mask : public Component {
public:
    explicit Mask(const Sprite* sprite = nullptr) : sprite_(sprite) {}

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);

private:
    const Sprite* sprite_;
};

}  // namespace vosk::engine
