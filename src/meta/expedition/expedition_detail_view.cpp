#include "meta/expedition/expedition_detail.h"

#include "shell/dialogs/background_dialog.h"
#include "shell/ui/frame.h"

namespace vosk {

void ExpeditionDetail::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<ExpeditionDetail>();
    View list = ScrollList(Column({}).Spacing(24).Padding(0, 8).As(FIELD(dialog.ExpeditionContent))).Flex();
    View reroll = PushButton(Tone::Teal, Row({MenuIcon("refresh", 72), Outlined("Reroll", Normal)}).Spacing(12))
                      .Width(400)
                      .As(FIELD(dialog.ButtonRefresh));
    View content = Column({
        list,
        Box({reroll.Over(Center)}).Height(ButtonHeight),
    });
    // A tall screen shows more of the list, and nothing of the screen behind above the frame.
    DialogFrame({.title = "Expeditions", .width = 1040, .height = ListDialogHeight(1520)}, content.Spacing(24))
        .Onto(root);
    dialog.buttonExit = dialog.BackgroundDialog()->ButtonClose;
}

}  // namespace vosk
