/*
 * Builds the question dialog and ties its text and two buttons to their fields. The title is fixed
 * here, since `OnShow` replaces only the content text.
 */
#include "shell/dialogs/dialog_confirm.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogConfirm::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogConfirm>();
    View content = Column({
        Strip({Paragraph().Flex().As(FIELD(dialog.ContentText))}).Padding(32, 48),
        Row({
                TextButton("Cancel", Tone::Red).Flex().As(FIELD(dialog.ButtonCancel)),
                TextButton("OK").Flex().As(FIELD(dialog.ButtonOk)),
            })
            .Spacing(32),
    });
    DialogFrame({.title = "Are You Sure?", .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
