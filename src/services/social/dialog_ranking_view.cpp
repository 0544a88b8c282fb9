/*
 * Lays out the ranking dialog, with the scoring rule above a scrolling list of players.
 */
#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "data/text/format.h"
#include "services/social/dialog_ranking.h"
#include "services/social/social_views.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogRanking::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogRanking>();
    const std::string rule = Format("All the {0} Super Cash you ever earn counts towards your score.",
                                    DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH);
    // PlayerList writes the scroll view and the row column into the dialog's two fields, so the
    // dialog has to exist before this layout is put together.
    View content = Column({
        Strip({MenuIcon("ranking", 112), Paragraph(rule).AlignLeft().Flex()}).Spacing(24),
        PlayerList(dialog.ScrollRect, dialog.ScrollViewContent).Height(1056),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_RANKING_TITLE}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
