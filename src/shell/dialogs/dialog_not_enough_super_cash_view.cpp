/*
 * Builds the dialog on the root node as a framed column of picture, text and button, and binds the
 * button to the field that Start later wires.
 */
#include "data/constants/data_resources.h"
#include "shell/dialogs/dialog_not_enough_super_cash.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogNotEnoughSuperCash::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogNotEnoughSuperCash>();
    View content = Column({
        Showcase({Icon(DATA_RESOURCES::IMAGE::PURCHASE_SUPER_CASH, 304)}, 320),
        Paragraph("You need more Super Cash for this. There is plenty in the shop!"),
        TextButton("Go to Shop").Width(448).As(FIELD(dialog.ButtonGoToShop)),
    });
    DialogFrame({.width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
