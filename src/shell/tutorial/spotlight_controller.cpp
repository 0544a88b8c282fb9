/*
 * Fades in a dark overlay whose four outer pieces catch taps while the centre one lets them
 * through.
 */
#include "shell/tutorial/spotlight_controller.h"

#include "engine/ui/image.h"

namespace vosk {
namespace {

constexpr float Darkness = 0.6F;
constexpr float FadeInSeconds = 1;
constexpr float FadeOutSeconds = 0.5F;

}  // namespace

void SpotlightController::Show(Vec2 screenPosition) {
    GetNode().SetActive(true);
    GetNode().SetPosition(screenPosition);
    SetShowing(true);
}

void SpotlightController::Hide() {
    if (isShowing) SetShowing(false);
}

void SpotlightController::SetShowing(bool showing) {
    isShowing = showing;
    for (Image* image : {ImageCenter, ImageLeft, ImageRight, ImageTop, ImageBottom}) {
        image->SetCatchesTaps(showing && image != ImageCenter);
        // Each Show starts again from clear, whereas Hide fades from whatever alpha the killed
        // fade had reached; taps are freed at once, not when the fade ends.
        if (showing) image->SetColor(colors::Clear);
        Animate(*image).Kill();
        Animate(*image).Fade(showing ? Darkness : 0, showing ? FadeInSeconds : FadeOutSeconds);
    }
}

}  // namespace vosk
