/*
 * Lays out the friends dialog from top to bottom: the player's picture with two figures, the list
 * of friends, and a line with a button. The parts that change later are bound to the dialog's
 * fields as they are built, and the dialog's own code fills or shows them. Two places are shared:
 * the hint for an empty list lies over the list, and the invite and sign-in lines lie in one box,
 * where the login decides which is seen.
 */
#include "data/constants/data_text.h"
#include "data/constants/misc_params.h"
#include "data/text/format.h"
#include "services/social/dialog_friend.h"
#include "services/social/social_views.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

View Figure(std::string caption, View value) {
    return Column({Label(std::move(caption), Small), Plate({std::move(value)}).Width(240)}).Spacing(8).Flex();
}

/// The bottom line of the dialog: a few words, and the button that they are about.
View Call(std::string words, std::string_view icon, std::string caption, UIButtonController*& button,
          std::string_view name) {
    View face = Row({MenuIcon(icon, 72), Outlined(std::move(caption))});
    // FIELD supplies both the field and its name, which is why callers write four arguments for
    // five parameters; the button lands in that field by reference.
    return Row({Paragraph(std::move(words), Small).AlignLeft().Flex(), PushButton(Tone::Green, face).As(button, name)})
        .Spacing(24)
        .Stretch();
}

}  // namespace

void DialogFriend::BuildView(Node& root) {
    auto& dialog = root.Add<DialogFriend>();
    // Takes the percentage from the constant that setBoost multiplies, so promise and figure
    // agree.
    const std::string promise =
        Format("Every friend who plays raises the income of all your mines by {0}%!", MISC_PARAMS::BOOST_PER_FRIEND);
    View content = Column({
        Strip({
            Portrait(FIELD(dialog.Avatar), 144),
            Figure("Friends", Outlined("0", Large).As(FIELD(dialog.TextNum))),
            Figure("Extra Income", Outlined("0%", Large).Tint(Lime).As(FIELD(dialog.TextIncome))),
        }),
        PlayerList(dialog.ScrollRect, dialog.ScrollViewContent)
            .With({Column({Picture("Images/UI/Online/friends"), Paragraph(promise)})
                       .Spacing(32)
                       .Span(Center, 0, 80)
                       .As(FIELD(dialog.NoFriends))})
            .Height(ListDialogHeight(800)),
        Box({
                Call("More friends, more income. Bring them along!", "invite", "Invite", FIELD(dialog.buttonInvite))
                    .As(FIELD(dialog.goInvite)),
                Call("Sign in to meet your friends and to keep your game in the cloud.", "cloud", "Sign In",
                     FIELD(dialog.buttonLogin))
                    .As(FIELD(dialog.goLogin)),
            })
            .Height(ButtonHeight),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_FRIEND_TITLE}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
