#include "mine/scenery/sun_controller.h"

#include "engine/core/random.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {
namespace {

constexpr float SwellSeconds = 1.5F;

}  // namespace

void SunController::Start() {
    SunGlow->SetColor(colors::White.WithAlpha(0));
    StartRoutine(Glow());
}

Routine SunController::Glow() {
    while (true) {
        co_await Seconds{static_cast<double>(Rng().Int(4, 7))};
        Animate(*SunGlow).Tint(colors::White, SwellSeconds).OnComplete([this] {
            Animate(*SunGlow).Tint(colors::White.WithAlpha(0), SwellSeconds);
        });
        // The next wait runs while the glow swells and fades.
    }
}

}  // namespace vosk
