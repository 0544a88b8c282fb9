#pragma once

#include "shell/prelude.h"

namespace vosk {

/// Two copies of one cloud that drift left end to end over the desert, without a seam.
class SandController : public Component {
public:
    SpriteRenderer* Cloud1 = nullptr;
    SpriteRenderer* Cloud2 = nullptr;
    float width = 0;  ///< Of the cloud, in world units.

protected:
    void Start() override;

private:
    void Update() override;
};

}  // namespace vosk
