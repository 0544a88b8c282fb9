#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// Offers to start a mine afresh with a higher income factor.
class DialogPrestige : public BaseDialog {
public:
    void Init(int continentID, int mineID);
};

}  // namespace vosk
