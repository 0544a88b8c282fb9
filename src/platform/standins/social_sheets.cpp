#include "platform/standins/social_sheets.h"

#include "engine/assets/assets.h"
#include "platform/standins/stand_in_sheet.h"
#include "services/social/social_views.h"

namespace vosk {
namespace {

using namespace ui;

void OpenSheet(std::string name, std::string title, View picture, View caption, Views rest) {
    View card =
        Row({std::move(picture), caption.Plain().AlignLeft().Flex()}).Backed("card").Spacing(32).Padding(32, 32);
    StandInSheet::Open({std::move(name), "a social network", "Nothing leaves this computer."},
                       Column({Outlined(std::move(title), Large), card}).With(std::move(rest)).Spacing(32));
}

}  // namespace

void OpenSignInSheet(const SocialAccount::Person& player, Callback onAccept, Callback onCancel) {
    // A picture for which no sprite is found gives way to the blank avatar.
    OpenSheet("SignInSheet", "Sign In to Vosk Mines",
              FramedPortrait(ui::Picture(FindSprite(player.picture) ? player.picture : BlankAvatar), 160),
              Paragraph(player.name, Large).Tint(Ink),
              {
                  SheetText("The game will see your name, your picture and your friends."),
                  SheetAnswers("Sign In", std::move(onAccept), std::move(onCancel)),
              });
}

void OpenPostSheet(const std::string& title, const std::string& url, Callback onPost) {
    // With no cancel action, "Cancel" merely closes the sheet.
    OpenSheet("PostSheet", title, Icon("Images/Icon", 160), Paragraph(url, Small),
              {SheetAnswers("Post", std::move(onPost), {})});
}

}  // namespace vosk
