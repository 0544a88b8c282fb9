#pragma once

#include <vector>

#include "shell/prelude.h"

namespace vosk {

/// Drags the mine's camera up and down the column, lets a released drag glide on, and keeps it between the surface
/// (height 0) and `yLimit`. Heights are world units; pointer heights are shares of the screen, 0 at the bottom.
class ScrollCamera : public Component {
public:
    float yLimit = -55;             ///< The lowest height; the mine root sets it.
    float yVelocity = 0;            ///< Of the glide, in screen heights per second.
    std::vector<float> _yVelocity;  ///< The last few drag speeds.
    bool isUp = false;
    bool wasRotating = false;  ///< A drag is under way.
    float oldTouchY = 0;
    float scrollRate = 19.2F;  ///< World units per screen height dragged.
    float yScroll = 0;
    float inertiaDuration = 0.5F;       ///< Seconds after the release when the glide stops.
    float itemInertiaDuration = 1;      ///< Seconds in which the glide would come to rest.
    float itemTimeTouchPhaseEnded = 0;  ///< Game time of the last release.
    /// Dragging and gliding are allowed.
    bool IsActive = true;

    /// Glides there in half a second.
    void scrollTo(float y);
    void moveToBegin() { scrollTo(0); }
    void moveTop();

private:
    void LateUpdate() override;

    Tween glide_;
};

}  // namespace vosk
