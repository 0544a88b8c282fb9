#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Something the player must read, with one button to say so. It stays open when the player comes back.
class DialogNotice : public BaseDialog {
public:
    Text* ContentText = nullptr;
    UIButtonController* ButtonOk = nullptr;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow(std::string title, std::string content);
    bool AwaitsAnswer() const override { return true; }

protected:
    void Awake() override;
};

}  // namespace vosk
