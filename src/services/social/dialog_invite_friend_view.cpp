/*
 * Builds the invite dialog: a picture, a line of text and a grid of four channel buttons, each
 * bound to its field of the dialog.
 */
#include "data/constants/data_text.h"
#include "services/social/dialog_invite_friend.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

View Channel(std::string_view icon, std::string caption, Tone tone) {
    return PushButton(tone, Row({MenuIcon(icon, 80), Outlined(std::move(caption)).Flex()}));
}

}  // namespace

void DialogInviteFriend::BuildView(Node& root) {
    auto& dialog = root.Add<DialogInviteFriend>();
    // Two columns of 376 take 752 of the dialog's 880, which leaves 128 for the gap and the
    // margins. Green marks the two channels that Awake gives an action.
    View content = Column({
        Showcase({Picture("Images/UI/Online/friends")}, 336),
        Paragraph("Digging is better together. Tell your friends about Vosk Mines!"),
        Grid(2, {376, 136},
             {
                 Channel("share", "Share", Tone::Green).As(FIELD(dialog.ButtonFacebook)),
                 Channel("message", "Message", Tone::Teal).As(FIELD(dialog.ButtonMessenger)),
                 Channel("mail", "Mail", Tone::Teal).As(FIELD(dialog.ButtonMail)),
                 Channel("link", "Copy Link", Tone::Green).As(FIELD(dialog.ButtonMore)),
             }),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_INVITE_FRIEND_TITLE, .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
