#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// A question with OK and Cancel. Closing it in another way answers neither.
class DialogConfirm : public BaseDialog {
public:
    Text* ContentText = nullptr;
    UIButtonController* ButtonOk = nullptr;
    UIButtonController* ButtonCancel = nullptr;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow(std::string content, Callback accept, Callback cancel = {});

protected:
    void Awake() override;

private:
    void Answer(const Callback& answer);

    Callback OnAccept;
    Callback OnCancel;
};

}  // namespace vosk
