#pragma once

#include "shell/prelude.h"

namespace vosk {

/// A bright bar that sweeps over its target from right to left every few seconds, clipped to the target's shape.
class Shine : public Component {
public:
    void stopEffect() { GetNode().Destroy(); }

protected:
    /// `width` is the target's; the bar ends `widthsPast` of them left of the middle.
    void StartSweeping(Node& bar, float width, float widthsPast);
};

/// On an image.
class FlashEfect : public Shine {
public:
    Mask* maskImage = nullptr;
    Image* flashImage = nullptr;

    static void BuildView(Node& root);
    void InitEffect(Image& image);
};

/// On a sprite in the world.
class FlashSpriteEffect : public Shine {
public:
    Mask* mask = nullptr;
    SpriteRenderer* flash = nullptr;

    static void BuildView(Node& root);
    void InitEffect(SpriteRenderer& sprite);
};

}  // namespace vosk
