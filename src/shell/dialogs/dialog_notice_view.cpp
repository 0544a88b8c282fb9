/*
 * Builds the notice as a framed column: an empty paragraph that OnShow fills, and below it the OK
 * button that Awake wires.
 */
#include "shell/dialogs/dialog_notice.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogNotice::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogNotice>();
    View content = Column({
        Strip({Paragraph().Flex().As(FIELD(dialog.ContentText))}).Padding(32, 48),
        TextButton("OK").Width(400).As(FIELD(dialog.ButtonOk)),
    });
    DialogFrame({.width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
