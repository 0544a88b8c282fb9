#pragma once

#include <vector>

#include "shell/prelude.h"

namespace vosk {

/// One tier of the rock behind the shafts.
class TierBackgroundController : public Component {
public:
    std::vector<SpriteRenderer*> SpriteRenderers;
    /// Over the background, the band of rock that the tier's depth lies in: a tinted wash, and what the band holds.
    SpriteRenderer* Wash = nullptr;
    SpriteRenderer* Stratum = nullptr;

    static void BuildView(Node& root);

    void SetShaftSprite(const Sprite* sprite, Color color = colors::White);
    /// Lays the band over the background; `shift` moves what it holds sideways, and `mirror` turns it round.
    void SetStratum(const Sprite* wash, Color tint, const Sprite* stratum, float shift, bool mirror);
};

}  // namespace vosk
