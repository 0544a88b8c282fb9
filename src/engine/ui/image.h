#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace vosk::engine {

/// A picture stretched, or sliced, over its node's box. It draws nothing without a sprite, unless it is solid.
class Image : public Graphic {
public:
    explicit Image(const Sprite* sprite = nullptr) : sprite_(sprite) {}

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);
    /// Fills the box with the colour alone while there is no sprite.
    void SetSolid(bool solid);
    /// Fits the picture inside the box without distorting it.
    void SetPreserveAspect(bool preserve);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    /// The share that is drawn, from the left; clamped to 0..1. A sliced picture keeps its rounded end.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// Above 0, taps count only where the sprite's alpha reaches it; for a button on the same node too.
    float AlphaHitThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitThreshold(float threshold) { alphaHitThreshold_ = threshold; }

    bool Contains(Vec2 local) const override;
    Rect LocalBounds() const override;
    void Paint(Painter& painter) const override;

private:
    /// The part of the node's box that the whole picture takes.
    Rect PictureBox() const;

    const Sprite* sprite_;
    bool solid_ = false;
    bool preserveAspect_ = false;
    float fillAmount_ = 1;
    float alphaHitThreshold_ = 0;
};

}  // namespace vosk::engine
