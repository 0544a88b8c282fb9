#pragma once

#include <string>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Shares the game on the social network, or copies its download link.
class DialogInviteFriend : public BaseDialog {
public:
    UIButtonController* ButtonFacebook = nullptr;
    UIButtonController* ButtonMessenger = nullptr;  ///< Has no action.
    UIButtonController* ButtonMail = nullptr;       ///< Has no action.
    UIButtonController* ButtonMore = nullptr;

    static void BuildView(Node& root);

protected:
    void Awake() override;

private:
    void CopyToClipboard(const std::string& text);
};

}  // namespace vosk
