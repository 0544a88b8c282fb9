/*
 * Gives two of the invite dialog's buttons their actions: one shares a link, the other copies one
 * and closes the dialog with a toast.
 */
#include "services/social/dialog_invite_friend.h"

#include "data/links.h"
#include "engine/host/device.h"
#include "services/social/social_network.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogInviteFriend::Awake() {
    BaseDialog::Awake();
    // The links are read at the tap, not when the dialog awakes.
    ButtonFacebook->OnClickCallback = [] { Use<SocialNetwork>().ShareLink(Links::Current().FB_POST_TO_SHARE); };
    ButtonMore->OnClickCallback = [this] { CopyToClipboard(Links::Current().SHARE_URL); };
}

void DialogInviteFriend::CopyToClipboard(const std::string& text) {
    Use<Device>().SetClipboard(text);
    OnHide();
    ShowToast("Copied");
}

}  // namespace vosk
