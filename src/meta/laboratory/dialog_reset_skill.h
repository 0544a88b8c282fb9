#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Asks whether to empty the skill tree for super cash, which gives back every point spent on it.
class DialogResetSkill : public BaseDialog {
public:
    Text* CurrentSuperCash = nullptr;
    Text* ContentText = nullptr;
    UIButtonController* ButtonConfirm = nullptr;
    Callback OnConfirm;  ///< The laboratory's reset.

    static void BuildView(Node& root);

    void OnSuperCashChange();

protected:
    void Start() override;
};

}  // namespace vosk
