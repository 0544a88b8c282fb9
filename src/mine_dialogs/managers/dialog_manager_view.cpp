/*
 * Builds the node tree of the manager dialog: the seat, the filter buttons, the scrolling list of
 * the hired and the row for hiring, from top to bottom. It makes only the fixed parts and binds
 * them to the dialog's fields; the manager cards are not among them.
 */
#include "data/constants/data_text.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogManager::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogManager>();
    constexpr float CardHeight = 336;
    constexpr float CardWidth = 848;
    constexpr int FilterButtons = 4;

    View emptySeat =
        Row({
                Box({Picture("well").Size(184), Icon("Images/UI/avatar/unavailable", 160).Over(Center)}).Size(184),
                Paragraph("Nobody runs this station yet. Hire a manager and they take a seat at once.", Small)
                    .AlignLeft()
                    .Flex(),
            })
            .Spacing(24)
            .Padding(24, 20)
            .Backed("well")
            .Stretch()
            .As(FIELD(dialog.EmptySeat));
    // The notice of an empty seat and the AssignManager node share one box of fixed height, so the
    // rows below keep their place whichever of the two shows.
    View seat = Box({emptySeat, Box().Over(Center).As(FIELD(dialog.AssignManager))}).Height(CardHeight);

    Views filters;
    // Each button goes into ButtonFilter with an empty icon and a hidden ring. The ring is 208 by
    // 128 on a button of 176 by 96, so it stands out by 16 on each side.
    for (int i = 0; i < FilterButtons; ++i) {
        // The glowing ring, as over the upgrade dialog's chosen step, marks the chosen filter.
        filters.push_back(PushButton(Tone::Teal, Icon({}, 72))
                              .Size(176, 96)
                              .With({Picture("highlight").Size(208, 128).Over(Center).Hidden().Named("Chosen")})
                              .Among(dialog.ButtonFilter));
    }
    View filterPanel = Row(std::move(filters)).Spacing(16).Height(120).As(FIELD(dialog.FilterPanel));

    // The cards go above it; it shows while none is listed, as small as an empty slot.
    View emptyList =
        Row({MenuIcon("overview", 96), Paragraph("Every manager you hire waits here.", Small).AlignLeft().Flex()})
            .Spacing(24)
            .Padding(24, 16)
            .Backed("well")
            .Width(CardWidth)
            .As(FIELD(dialog.EmptyList));
    View list = ScrollList(Column({emptyList}).Spacing(DialogManager::CardSpacing).As(FIELD(dialog.ScrollViewContent)))
                    .Flex()
                    .As(FIELD(dialog.ScrollRect));

    View hire = Row({
                        Paragraph("A manager keeps the station running while you are away.", Small).AlignLeft().Flex(),
                        PriceButton(Outlined(DATA_TEXT::DIALOG_MANAGER_HIRE, Small), Coin().As(FIELD(dialog.TextCash)))
                            .Width(400)
                            .As(FIELD(dialog.ButtonHireManager)),
                    })
                    .Spacing(24);

    View content = Column({seat, filterPanel, Ribbon(Outlined("Hired", Normal)), list, hire}).Spacing(16);
    DialogFrame({.title = DATA_TEXT::DIALOG_CORRIDOR_MANAGER, .height = DialogManager::Height()}, content).Onto(root);
    // The panel is looked up by name, which works only after DialogFrame has been put on the root.
    dialog.Panel = root.Find("Panel");
}

}  // namespace vosk
