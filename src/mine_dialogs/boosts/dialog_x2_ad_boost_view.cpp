/*
 * Builds the node tree of the ad boost dialog: a showcase, a text strip, a bar with the remaining
 * time, and the button that plays the ad. The component is added to the root first, because the
 * parts built afterwards store themselves in its fields.
 */
#include "mine_dialogs/boosts/dialog_x2_ad_boost.h"
#include "services/ads/ad_button_view.h"
#include "shell/ui/frame.h"

namespace vosk {

void Dialogx2AdBoost::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<Dialogx2AdBoost>();

    View showcase = Showcase(
        {
            Outlined({}, 160).Size(240, 200).As(FIELD(dialog.MineTypeIcon)),
            Badge(Outlined("x2", Large).Tint(Sunny)).At(Center, {112, 64}),
        },
        256);
    // The three parts share one area: preview at the back, running boost over it, time text in
    // front.
    View bar = Bar(
        {
            // What one more video would add, in a paler gold than the boost that runs.
            View("Preview").Backed("bar_white").Stretch(Insets::All(6)).Tint(Sunny).As(FIELD(dialog.ImageFillBarAlpha)),
            BarFill(Tone::Gold).As(FIELD(dialog.ImageFillBar)),
            Outlined({}, Small).Stretch({16, 0, 16, 0}).As(FIELD(dialog.TextRemainTime)),
        },
        64);
    View content = Column({
        showcase,
        Strip({Paragraph({}, Normal).Flex().As(FIELD(dialog.TextContent))}).Padding(32, 24),
        bar,
        AdButton("Watch").Width(480).As(FIELD(dialog.ButtonWatchAd)),
    });
    DialogFrame({.title = "x2 Ad Boost", .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
