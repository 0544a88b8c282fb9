/*
 * Puts a question to the player and runs the callback of the button pressed. The frame's own ways
 * of closing go straight to `OnHide` and so bypass `Answer`.
 */
#include "shell/dialogs/dialog_confirm.h"

#include "engine/text/text.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogConfirm::Awake() {
    BaseDialog::Awake();
    ButtonOk->OnClickCallback = [this] { Answer(OnAccept); };
    ButtonCancel->OnClickCallback = [this] { Answer(OnCancel); };
}

void DialogConfirm::OnShow(std::string content, Callback accept, Callback cancel) {
    OnShow();
    ContentText->SetText(std::move(content));
    OnAccept = std::move(accept);
    OnCancel = std::move(cancel);
}

void DialogConfirm::Answer(const Callback& answer) {
    Run(answer);
    OnHide();
}

}  // namespace vosk
