#include "meta/world_map/wave.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace vosk {

void Wave::Start() {
    BaseWorldmapController::Start();
    image = GetNode().Get<Image>();
    StartRoutine(Swell());
}

Routine Wave::Swell() {
    while (true) {
        timeScale = Rng().Float(0, 4) + 3;
        GetNode().SetScale(0);
        image->SetColor(colors::White);
        Animate().Scale(1, timeScale);
        Animate(*image).Fade(0, timeScale + 2);
        // The next swell starts as this one fades, or soon after.
        const double wait = timeScale + Rng().Float(2, 3);
        co_await Seconds{wait};
    }
}

}  // namespace vosk
