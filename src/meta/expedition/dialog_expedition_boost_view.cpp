/*
 * Builds the boost dialog: a picture, a sentence, the plain and the ad button side by side, and a
 * plate with the countdown. The buttons get no text here because DialogExpeditionBoost::Start
 * labels them from the boost amounts.
 */
#include "meta/expedition/dialog_expedition_boost.h"
#include "services/ads/ad_button_view.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogExpeditionBoost::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogExpeditionBoost>();
    // The countdown text must stay directly inside the plate, because CheckBoostAvailable shows
    // and hides the plate as that text's parent.
    View content = Column({
        Showcase({MenuIcon("expedition", 240)}, 280),
        Strip({Paragraph("Hurry your vosks along! Watch a video to take off twice as much.", Small)
                   .Flex()
                   .As(FIELD(dialog.TextContent))}),
        Row({
                TextButton({}).Flex().As(FIELD(dialog.ButtonCollect)),
                AdButton({}).Flex().As(FIELD(dialog.ButtonCollect2)),
            })
            .Spacing(32),
        Plate({Outlined("Next boost in", Normal), Outlined({}, Normal).Tint(Sunny).As(FIELD(dialog.NextBoostTimeText))})
            .Spacing(16)
            .Along(Align::Center)
            .Height(88)
            .Named("NextBoost"),
    });
    DialogFrame({.title = "Boost Expedition", .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
