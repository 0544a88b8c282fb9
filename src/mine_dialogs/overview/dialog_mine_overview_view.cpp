/*
 * Builds the node tree of the shaft overview: a strip with the total, the scrolling list, and the
 * button that starts all skills. The list's column is left empty, as CreateManagerItem adds a row
 * to it for each active shaft.
 */
#include "data/constants/data_text.h"
#include "mine_dialogs/overview/dialog_mine_overview.h"
#include "mine_dialogs/value_pair_view.h"
#include "shell/ui/frame.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {

void DialogMineOverview::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogMineOverview>();
    View total = Strip({
        MenuIcon("shaft", 96),
        Label("All Shafts").AlignLeft().Flex(),
        Plate({ValuePair(Large).Width(360).As(FIELD(dialog.ValueGroupController))}),
    });
    // The notice is attached to the list and not to the scrolled column, so it takes no place
    // among the rows. It starts hidden, and CreateData shows it when no shaft has a row.
    View list = ScrollList(Column().Spacing(16).As(FIELD(dialog.ScrollViewContent)))
                    .Flex()
                    .With({Column({MenuIcon("shaft", 160), Paragraph("Buy a mine shaft to see it here.", Small)})
                               .Spacing(16)
                               .Span(Center, 0, 80)
                               .Hidden()
                               .As(FIELD(dialog.EmptyList))});
    View activate = Row({
                            Paragraph("Start the skill of every manager who is ready.", Small).AlignLeft().Flex(),
                            TextButton(DATA_TEXT::DIALOG_OVERVIEW_ACTIVATE, Tone::Gold)
                                .Width(360)
                                .As(FIELD(dialog.ButtonActiveAll)),
                        })
                        .Spacing(24);
    // The strip gets its spacing only here, as it is placed in the column.
    View content = Column({total.Spacing(24), list, activate}).Spacing(24);
    DialogFrame({.title = DATA_TEXT::DIALOG_MINE_OVERVIEW_TITLE, .height = ListDialogHeight(1600)}, content).Onto(root);
}

}  // namespace vosk
