#include "mine/camera/scroll_camera.h"

#include <algorithm>
#include <numeric>

#include "engine/input/input.h"
#include "engine/time/frame_time.h"
#include "engine/ui/screen.h"

namespace vosk {
namespace {

constexpr float GlideSeconds = 0.5F;
constexpr std::size_t SpeedSamples = 5;
/// World units a notch of the wheel scrolls: the step of a list, at 100 pixels a unit.
constexpr float WheelStep = 1.4F;

}  // namespace

void ScrollCamera::scrollTo(float y) {
    glide_.Kill();
    glide_ = Animate().MoveY(y, GlideSeconds);
}

void ScrollCamera::moveTop() {
    glide_.Kill();
    GetNode().SetPosition({GetNode().Position().x, 0});
}

void ScrollCamera::LateUpdate() {
    if (!IsActive) return;
    // What lies under the pointer is found by walking the whole scene, so it is asked only when the column may move.
    const bool touched = Inputs().PointerWentDown() || Inputs().PointerWentUp() || Inputs().PointerIsHeld() ||
                         Inputs().Wheel() != 0 || yVelocity != 0;
    if (touched && Inputs().IsPointerOverUI()) return;
    const float delta = Time().delta;
    yScroll = GetNode().Position().y;
    const float y = Inputs().PointerPosition().y / ScreenSize().y;

    if (Inputs().PointerWentDown()) {
        isUp = false;
        wasRotating = false;
        yVelocity = 0;
        oldTouchY = y;
    }
    if (Inputs().PointerWentUp()) {
        isUp = true;
        if (wasRotating) {
            yVelocity = _yVelocity.empty() ? 0
                                           : std::accumulate(_yVelocity.begin(), _yVelocity.end(), 0.0F) /
                                                 static_cast<float>(_yVelocity.size());
            _yVelocity.clear();
            itemTimeTouchPhaseEnded = static_cast<float>(Time().game);
        }
        wasRotating = false;
    } else if (Inputs().PointerIsHeld()) {
        if (isUp) {
            // A press that this component did not see begin.
            isUp = false;
            yVelocity = 0;
            wasRotating = false;
        } else {
            glide_.Kill();
            yScroll -= (y - oldTouchY) * scrollRate;
            wasRotating = true;
        }
        if (delta > 0) _yVelocity.push_back((y - oldTouchY) / delta);
        if (_yVelocity.size() > SpeedSamples) _yVelocity.erase(_yVelocity.begin());
        oldTouchY = y;
    }

    // On the desktop the wheel scrolls the column too; turning it away from the player goes up.
    if (const float steps = Inputs().Wheel(); steps != 0) {
        glide_.Kill();
        yVelocity = 0;
        yScroll += steps * WheelStep;
    }

    if (yVelocity != 0) {
        const float t = (static_cast<float>(Time().game) - itemTimeTouchPhaseEnded) / itemInertiaDuration;
        const float speed = yVelocity * (1 - std::clamp(t, 0.0F, 1.0F));
        yScroll -= speed * delta * scrollRate;
        if (t > inertiaDuration) yVelocity = 0;
    }

    yScroll = std::clamp(yScroll, yLimit, 0.0F);
    GetNode().SetPosition({0, yScroll});
}

}  // namespace vosk
