#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// How expeditions work.
class DialogExpInfo : public BaseDialog {
public:
    static void BuildView(Node& root);

protected:
    void Start() override;
};

}  // namespace vosk
