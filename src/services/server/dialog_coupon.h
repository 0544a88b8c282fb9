#pragma once

#include <string>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Redeems a code on the server, one at a time and once for a saved game.
class DialogCoupon : public BaseDialog {
public:
    TextInput* InputField = nullptr;
    UIButtonController* ButtonSendCoupon = nullptr;

    static void BuildView(Node& root);

protected:
    void Awake() override;

private:
    void OnSendCoupon();
    void OnRedeemed();
    /// Runs the developers' command that `code` names, if it names one.
    static bool CheckCustomCommand(const std::string& code);

    std::string CurrentCoupon;  ///< The code that is with the server; empty when there is none.
};

}  // namespace vosk
