#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// Hires, seats and sells the managers of one kind of station.
class DialogManager : public BaseDialog {
public:
    vosk::ManagerArea ManagerArea = vosk::ManagerArea::Corridor;

    void ResetData();
};

}  // namespace vosk
