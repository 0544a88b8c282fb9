#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vosk::engine {

/// Shows the world with its node in the middle of the screen, at `PixelsPerUnit`. Without an active camera the world is
/// neither drawn nor tapped.
class Camera : public Component {
public:
    /// The active camera, or null.
    static Camera* Main();

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The part of the world that is on the screen.
    Rect View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vosk::engine
