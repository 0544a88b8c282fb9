#pragma once

#include <vector>

#include "shell/prelude.h"

namespace vosk {

/// One tier of the rock behind the shafts.
class TierBackgroundController : public Component {
public:
    std::vector<SpriteRenderer*> SpriteRenderers;

    static void BuildView(Node& root);

    void SetShaftSprite(const Sprite* sprite, Color color = colors::White);
};

}  // namespace vosk
