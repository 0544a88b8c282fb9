/*
 * Builds the dialog's node tree: picture, description, progress bar and ad button, stacked in a
 * frame, with the nodes that the component updates bound to its fields.
 */
#include "data/constants/data_text.h"
#include "services/ads/ad_button_view.h"
#include "services/ads/dialog_free_super_cash.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogFreeSuperCash::BuildView(Node& root) {
    using namespace ui;
    // Added first, since the bindings below refer to members of this object.
    auto& dialog = root.Add<DialogFreeSuperCash>();
    View bar = Bar(
        {
            BarFill(Tone::Teal).As(FIELD(dialog.ImageFillBar)),
            Outlined({}, Small).Stretch({16, 0, 16, 0}).As(FIELD(dialog.TextRemainTime)),
        },
        64);
    View content = Column({
        Showcase({Picture("Images/UI/Shop/money_1")}, 256),
        Strip({Paragraph({}, Normal).Flex().As(FIELD(dialog.TextContent))}).Padding(32, 24),
        bar,
        AdButton("Watch").Width(480).As(FIELD(dialog.ButtonWatchAd)),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_FREE_SUPER_CASH, .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
