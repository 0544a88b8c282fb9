#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Asks for five stars. Either answer ends the prompts; closing it does not.
class DialogRate : public BaseDialog {
public:
    UIButtonController* Button4Star = nullptr;
    UIButtonController* Button5Star = nullptr;

    static void BuildView(Node& root);

protected:
    void Awake() override;

private:
    void OnClick4Star();
    void OnClick5Star();
};

}  // namespace vosk
