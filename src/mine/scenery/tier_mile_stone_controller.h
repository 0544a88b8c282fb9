#pragma once

#include "shell/prelude.h"

namespace vosk {

/// The rock that a barrier stands in.
class TierMileStoneController : public Component {
public:
    SpriteRenderer* spriteRock = nullptr;

    static void BuildView(Node& root);
};

}  // namespace vosk
