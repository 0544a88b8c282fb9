/*
 * Converts between world units and screen pixels around the camera's node, which stands for the
 * middle of the screen, and keeps the stage's list of enabled cameras.
 */
#include "engine/world/camera.h"

#include "engine/assets/sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/screen.h"

namespace vosk::engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Use<Stage>().cameras;
    // The camera enabled last wins, and when it is disabled the one before it takes over again.
    return cameras.empty() ? nullptr : cameras.back();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return (world - GetNode().Position()) * PixelsPerUnit + ScreenSize() / 2;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return (screen - ScreenSize() / 2) / PixelsPerUnit + GetNode().Position();
}

Rect Camera::View() const {
    return Rect::Around(GetNode().Position(), ScreenSize() / PixelsPerUnit);
}

void Camera::OnEnable() {
    Use<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Stage>().cameras, this);
}

}  // namespace vosk::engine
