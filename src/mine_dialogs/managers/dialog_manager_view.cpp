#include "data/constants/data_text.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogManager::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogManager>();
    constexpr float CardHeight = 336;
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
    View seat = Box({emptySeat, Box().Over(Center).As(FIELD(dialog.AssignManager))}).Height(CardHeight);

    Views filters;
    for (int i = 0; i < FilterButtons; ++i) {
        filters.push_back(PushButton(Tone::Teal, Icon({}, 72)).Size(176, 96).Among(dialog.ButtonFilter));
    }
    View filterPanel = Row(std::move(filters)).Spacing(16).Height(120).As(FIELD(dialog.FilterPanel));

    View list = ScrollList(Column().Spacing(16).As(FIELD(dialog.ScrollViewContent)))
                    .Flex()
                    .With({Column({MenuIcon("overview", 160), Paragraph("Every manager you hire waits here.", Small)})
                               .Spacing(16)
                               .Span(Center, 0, 80)
                               .As(FIELD(dialog.EmptyList))})
                    .As(FIELD(dialog.ScrollRect));

    View hire = Row({
                        Paragraph("A manager keeps the station running while you are away.", Small).AlignLeft().Flex(),
                        PriceButton(Outlined(DATA_TEXT::DIALOG_MANAGER_HIRE, Small), Coin().As(FIELD(dialog.TextCash)))
                            .Width(400)
                            .As(FIELD(dialog.ButtonHireManager)),
                    })
                    .Spacing(24);

    View content = Column({seat, filterPanel, Ribbon(Outlined("Hired", Normal)), list, hire}).Spacing(16);
    DialogFrame({.title = DATA_TEXT::DIALOG_CORRIDOR_MANAGER, .height = 1560}, content).Onto(root);
}

}  // namespace vosk
