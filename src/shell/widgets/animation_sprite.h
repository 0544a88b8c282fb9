#pragma once

#include <string_view>
#include <vector>

#include "shell/prelude.h"

namespace vosk {

/// Shows a frame set on its node's sprite renderer: in a loop, or one frame on request.
class AnimationSprite : public Component {
public:
    explicit AnimationSprite(bool runAnimation = false) : RunAnimation(runAnimation) {}

    /// Takes the pictures under that folder. What is shown stays until the loop or `SetFrame` changes it.
    void SetAnimation(std::string_view resourceURL);
    void SetFrame(int frame);

protected:
    void OnEnable() override { RestartLoop(); }

private:
    void RestartLoop();
    Routine Play();

    bool RunAnimation;
    std::vector<const Sprite*> Sprites;
    int currentFrame = 0;
};

}  // namespace vosk
