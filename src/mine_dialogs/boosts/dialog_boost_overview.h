#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// Explains the income multiplier as a small sum, in three columns whose lines align.
class DialogBoostOverview : public BaseDialog {
public:
    Text* LeftText = nullptr;    ///< The operators.
    Text* MiddleText = nullptr;  ///< The factors.
    Text* RightText = nullptr;   ///< The times left.

    static void BuildView(Node& root);

protected:
    void Start() override;

private:
    void Update() override { UpdateData(); }
    void UpdateData();
};

}  // namespace vosk
