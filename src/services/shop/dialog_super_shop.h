#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// The shop of super cash and offers.
class DialogSuperShop : public BaseDialog {
public:
    Node* TestStoreRow = nullptr;
};

}  // namespace vosk
