/*
 * Builds the reset dialog: the wallet, a picture, the question and the confirm button. The "0" is
 * replaced by the real amount, and the empty paragraph by the question with its price, in Start.
 */
#include "meta/laboratory/dialog_reset_skill.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogResetSkill::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogResetSkill>();
    View content = Column({
        Row({Plate({Icon("Images/UI/Buttons/button_cash", 64), Outlined("0").As(FIELD(dialog.CurrentSuperCash))})}),
        Showcase({Icon("Images/UI/Icons/reset", 200)}, 264),
        Strip({Paragraph().Flex().As(FIELD(dialog.ContentText))}).Padding(32, 40),
        TextButton("Reset", Tone::Green, Large).Width(448).As(FIELD(dialog.ButtonConfirm)),
    });
    DialogFrame({.title = "Reset Skill", .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
