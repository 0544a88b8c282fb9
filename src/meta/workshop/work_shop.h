#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// The worker cards and the unopened chests.
class WorkShop : public BaseDialog {
public:
};

}  // namespace vosk
