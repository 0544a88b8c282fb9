#pragma once

#include <optional>

#include "shell/prelude.h"

namespace vosk {

/// A bar in the world that fills in real time while a carrier loads or unloads. Its node is active only meanwhile.
class ProgressBarController : public Component {
public:
    SpriteRenderer* progressBarRender = nullptr;

    /// Too short a fill would only flicker, and is ignored.
    void Run(float seconds);
    /// From 0 to 1.
    void SetPercent(float percent);

private:
    void Update() override;

    std::optional<Vec2> originalSize;
    bool isRunning = false;
    double startTime = 0;
    float duration = 0;
};

}  // namespace vosk
