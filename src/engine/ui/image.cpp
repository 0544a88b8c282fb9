/*
 * Works out the box that the picture takes, and uses it both to paint and to test taps against the
 * sprite's alpha. Setters that alter the picture invalidate it only when the value really changes.
 */
#include "engine/ui/image.h"

#include <utility>

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace vosk::engine {

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_->size * PixelSize());
}

void Image::SetSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) != sprite) InvalidatePicture();
}

void Image::SetSolid(bool solid) {
    if (std::exchange(solid_, solid) != solid) InvalidatePicture();
}

void Image::SetPreserveAspect(bool preserve) {
    if (std::exchange(preserveAspect_, preserve) != preserve) InvalidatePicture();
}

void Image::SetFillAmount(float amount) {
    // A NaN fails the comparison and becomes 0.
    const float clamped = amount > 0 ? std::min(amount, 1.0F) : 0;
    if (std::exchange(fillAmount_, clamped) != clamped) InvalidatePicture();
}

bool Image::Contains(Vec2 local) const {
    if (alphaHitThreshold_ <= 0 || sprite_ == nullptr) return Graphic::Contains(local);
    const Rect box = PictureBox();
    const Vec2 inside = local - box.min;
    // The box is tested first, as a point outside it would ask for alpha beyond 0..1.
    return box.Contains(local) &&
           sprite_->AlphaAt({inside.x / box.Width(), inside.y / box.Height()}) >= alphaHitThreshold_;
}

Rect Image::LocalBounds() const {
    return GetNode().LocalRect();
}

void Image::Paint(Painter& painter) const {
    Rect box = PictureBox();
    if (sprite_) {
        painter.DrawSprite(*sprite_, box, PixelSize(), GetColor(), fillAmount_);
    } else if (solid_) {
        // The right edge is pulled in: a box from 10 to 50 filled to 0.25 is painted from 10 to
        // 20.
        box.max.x = Lerp(box.min.x, box.max.x, fillAmount_);
        painter.Fill(box, GetColor());
    }
}

Rect Image::PictureBox() const {
    const Rect box = GetNode().LocalRect();
    if (!preserveAspect_ || sprite_ == nullptr) return box;
    const Vec2 size = sprite_->size;
    // The smaller ratio lets both sides fit: a sprite of 100 by 50 in a box of 200 by 200 has
    // ratios 2 and 4, and takes 200 by 100.
    return Rect::Around(box.Center(), size * std::min(box.Width() / size.x, box.Height() / size.y));
}

}  // namespace vosk::engine
