#pragma once

#include "shell/prelude.h"

namespace vosk {

/// A strip above the buttons at the foot of the screen for as long as the game's progress does not reach the disk,
/// which says why. Once it does again, a toast says so.
class SaveWarning : public Component {
public:
    Node* Panel = nullptr;
    Text* WarningText = nullptr;

    static void BuildView(Node& root);

protected:
    void Awake() override;

private:
    void OnWriteFailureChanged();
};

}  // namespace vosk
