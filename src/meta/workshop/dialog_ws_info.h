#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// How worker cards are won, levelled and worn.
class DialogWSInfo : public BaseDialog {
public:
    static void BuildView(Node& root);

protected:
    void Start() override;
};

}  // namespace vosk
