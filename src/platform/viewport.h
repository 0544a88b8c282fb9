#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/screen.h"

namespace vosk {

/// How the game's screen lies in a window: as large as fits, in the middle. A window's pixels count from its upper left
/// corner, the screen's from its lower left.
class Viewport {
public:
    Viewport(engine::Vec2 windowSize, engine::Screen screen);

    /// The screen that comes closest to the shape of a window.
    static engine::Screen ScreenFor(engine::Vec2 windowSize);
    /// Reads "720x1280".
    static std::optional<engine::Vec2> ParseSize(std::string_view text);

    engine::Vec2 ToScreen(engine::Vec2 pixel) const;
    engine::Vec2 ToWindow(engine::Vec2 point) const;

private:
    float scale_;
    engine::Vec2 origin_;  ///< The screen's lower left corner in the window.
};

}  // namespace vosk
