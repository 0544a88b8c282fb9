/*
 * Builds the coupon dialog's nodes under `root` and gives the dialog pointers to the two it works
 * with, the text input and the redeem button.
 */
#include "data/constants/data_text.h"
#include "engine/ui/text_input.h"
#include "services/server/dialog_coupon.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

constexpr int LongestCode = 24;

View CodeField() {
    constexpr Insets Margins = Insets::Sides(32, 8);
    return Box({
                   Label({}, Large).Plain().Tint(Ink).Stretch(Margins).Named("Code"),
                   Label("Type your code", Large).Tint(Faded.WithAlpha(0.6F)).Stretch(Margins).Named("Placeholder"),
               })
        .Backed("input")
        .Height(120)
        .Do([](Node& node) {
            // Child 0 is the typed code and child 1 the placeholder, in the order of the list
            // above; swapping the labels there would swap their roles here.
            node.Add<TextInput>(*node.Child(0).Get<Text>(), *node.Child(1).Get<Text>(), LongestCode);
        });
}

}  // namespace

void DialogCoupon::BuildView(Node& root) {
    auto& dialog = root.Add<DialogCoupon>();
    View content = Column({
        Showcase({Picture("Images/UI/Online/ticket")}, 256),
        Paragraph("Found a code? Trade it for a gift!"),
        CodeField().As(FIELD(dialog.InputField)),
        TextButton("Redeem").Width(448).As(FIELD(dialog.ButtonSendCoupon)),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_COUPON, .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
