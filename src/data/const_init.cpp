/*
 * Derives the world and canvas measures from the screen's size in pixels. The order matters: later
 * lines use the aspects computed above them.
 */
#include "data/const_init.h"

#include "data/constants/const.h"
#include "engine/core/log.h"
#include "engine/ui/screen.h"

namespace vosk {

void ConstInit::Awake() {
    using namespace CONST;
    SCREEN_PIXEL_WIDTH = engine::ScreenSize().x;
    SCREEN_PIXEL_HEIGHT = engine::ScreenSize().y;
    GRAPHIC_ASPECT = SCREEN_GRAPHIC_WIDTH / SCREEN_GRAPHIC_HEIGHT;
    SCREEN_ASPECT = SCREEN_PIXEL_WIDTH / SCREEN_PIXEL_HEIGHT;
    GRAPHIC_SCREEN_RATIO = SCREEN_ASPECT / GRAPHIC_ASPECT;
    SCREEN_WIDTH = SCREEN_GRAPHIC_WIDTH / PIXEL_PER_UNIT;
    // Width stays fixed and height follows the aspect: 1080x2160 gives 19.2 * 0.5625 / 0.5 = 21.6
    // units.
    SCREEN_HEIGHT = SCREEN_GRAPHIC_HEIGHT / PIXEL_PER_UNIT * GRAPHIC_ASPECT / SCREEN_ASPECT;
    CANVAS_HEIGHT = SCREEN_GRAPHIC_HEIGHT;
    CANVAS_WIDTH = CANVAS_HEIGHT * SCREEN_ASPECT;
    // Exactly 1:2 counts too, as 1080x2160 does.
    RATIO_BIGGER_THAN_2_1 = SCREEN_ASPECT <= 0.5F;
    PLATFORM_TYPE = PlatformType::Android;
    engine::Log("GRAPHIC_ASPECT: {}", GRAPHIC_ASPECT);
    engine::Log("SCREEN_ASPECT: {}", SCREEN_ASPECT);
}

}  // namespace vosk
