#pragma once

#include "shell/prelude.h"

namespace vosk {

/// The desert's sun, whose glow swells every few seconds.
class SunController : public Component {
public:
    SpriteRenderer* Sun = nullptr;
    SpriteRenderer* SunGlow = nullptr;

protected:
    void Start() override;

private:
    Routine Glow();
};

}  // namespace vosk
