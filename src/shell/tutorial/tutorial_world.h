#pragma once

#include "engine/core/math.h"
#include "shell/prelude.h"

namespace vosk {

/// What the tutorial needs of the scene whose world it points into. The mine's root provides it while it lives.
class TutorialWorld {
public:
    /// Where a point of the world shows on the screen.
    virtual Vec2 WorldToScreen(Vec2 world) const = 0;
    /// Brings the top of the scene into view, where the steps with a spotlight are.
    virtual void ScrollToTop() = 0;

protected:
    ~TutorialWorld() = default;
};

}  // namespace vosk
