#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// The way to the shop when super cash is short.
class DialogNotEnoughSuperCash : public BaseDialog {
public:
    UIButtonController* ButtonGoToShop = nullptr;

    static void BuildView(Node& root);

protected:
    void Start() override;

private:
    void OnClickGoToShop();
};

}  // namespace vosk
