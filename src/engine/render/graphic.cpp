#include "engine/render/graphic.h"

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

void Graphic::InvalidateBounds() {
    if (IsAttached()) GetNode().InvalidateBounds();
}

}  // namespace vosk::engine
