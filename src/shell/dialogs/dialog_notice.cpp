/*
 * Wires the OK button to hide the dialog; the OnShow overload shows it through the base and then
 * sets title and text.
 */
#include "shell/dialogs/dialog_notice.h"

#include "engine/text/text.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogNotice::Awake() {
    BaseDialog::Awake();
    ButtonOk->OnClickCallback = [this] { OnHide(); };
}

void DialogNotice::OnShow(std::string title, std::string content) {
    OnShow();
    SetTitle(std::move(title));
    ContentText->SetText(std::move(content));
}

}  // namespace vosk
