/*
 * Derives a graphic's hit area, world box and pixel size from its node, and tells the node when
 * the picture or bounds change.
 */
#include "engine/render/graphic.h"

#include <utility>

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace vosk::engine {

bool Graphic::Contains(Vec2 local) const {
    return GetNode().LocalRect().Contains(local);
}

Rect Graphic::WorldBounds() const {
    return GetNode().ToWorld().Bounds(LocalBounds());
}

float Graphic::PixelSize() const {
    return GetNode().IsUI() ? 1 : 1 / PixelsPerUnit;
}

void Graphic::SetColor(Color color) {
    // Setting the same value again leaves the node's cached picture valid.
    if (std::exchange(color_, color) != color) InvalidatePicture();
}

void Graphic::SetSortingOrder(int order) {
    if (std::exchange(sortingOrder_, order) != order) InvalidatePicture();
}

void Graphic::InvalidateBounds() {
    if (IsAttached()) GetNode().InvalidateBounds();
}

void Graphic::InvalidatePicture() {
    // Before it is attached there is no node to tell.
    if (IsAttached()) GetNode().InvalidatePicture();
}

}  // namespace vosk::engine
