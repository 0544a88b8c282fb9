/*
 * Swaps a mask's sprite, invalidating the node's picture only on a real change.
 */
#include "engine/render/mask.h"

#include <utility>

#include "engine/scene/node.h"

namespace vosk::engine {

void Mask::SetSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) != sprite && IsAttached()) GetNode().InvalidatePicture();
}

}  // namespace vosk::engine
