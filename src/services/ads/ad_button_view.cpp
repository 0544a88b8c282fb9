/*
 * Builds the ad button's node tree and attaches the controller that runs it.
 */
#include "services/ads/ad_button_view.h"

#include "services/ads/ad_button_controller.h"

namespace vosk::ui {

View AdButton(std::string caption, float size) {
    // AdButtonController::Awake finds the two icons by these names, so they must match.
    View face = Row({
                        Icon("video", 72).Named("PlayIcon"),
                        Icon("spinner", 64).Named("PlayIconNoVideoAvailable"),
                        Outlined(std::move(caption), size).Flex(),
                    })
                    .Spacing(12);
    return PushButton(Tone::Gold, std::move(face)).Named("ButtonWatchAd").Add<AdButtonController>();
}

}  // namespace vosk::ui
