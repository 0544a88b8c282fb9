#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// The prestige dialog as the controller base opens it (`BaseController::OpenPrestigeDialog`); the dialog itself is
/// built with the progression above.
class PrestigeDialog : public BaseDialog {
public:
    /// Fills it for the mine of that continent and index.
    virtual void Init(int continentID, int mineID) = 0;
};

}  // namespace vosk
