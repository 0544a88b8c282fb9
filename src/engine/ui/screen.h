#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace vosk::engine {

/// The screen as the game sees it, whatever the window's real size. It does not change while the game runs.
struct Screen {
    static constexpr float DesignWidth = 1080;

    Vec2 size{DesignWidth, 1920};  ///< Design pixels; only the height varies.
};

inline Vec2 ScreenSize() {
    return Use<Screen>().size;
}

}  // namespace vosk::engine
