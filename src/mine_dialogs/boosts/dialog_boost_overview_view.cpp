/*
 * Lays out the boost explanation: an icon, the sum in three columns and a closing sentence. The
 * columns start without text, which UpdateData supplies through the pointers bound here.
 */
#include "data/constants/data_text.h"
#include "mine_dialogs/boosts/dialog_boost_overview.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogBoostOverview::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogBoostOverview>();
    // The three columns share one size and one line spacing, so that their lines align.
    const auto column = [](float width) { return Outlined({}, Normal).Wrap().Width(width); };
    // Widths of 64, 480 and 256, two gaps of 16 and the padding take 880 of the dialog's 960.
    // Aligning at the start matters because the right column can be a line shorter.
    View sum = Row({
                       column(64).As(FIELD(dialog.LeftText)),
                       column(480).AlignLeft().As(FIELD(dialog.MiddleText)),
                       column(256).AlignRight().As(FIELD(dialog.RightText)),
                   })
                   .Across(Align::Start)
                   .Spacing(16)
                   .Padding(24, 24)
                   .Backed("panel");
    View content = Column({
        Showcase({MenuIcon("boost", 200)}, 240),
        sum,
        Paragraph("Together they multiply what this mine earns.", Small),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_BOOST_OVERVIEW_TITLE, .width = 960}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
