#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogChooseSaveGameContent;
struct SavegameData;

/// Shows the local and the cloud savegame side by side, for the player to keep one.
class DialogChooseSaveGame : public BaseDialog {
public:
    DialogChooseSaveGameContent* CurrentSaveGameContent = nullptr;
    DialogChooseSaveGameContent* CloudSaveGameContent = nullptr;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    /// The savegame must have been repaired.
    void OnShow(SavegameData cloudSavegameData);
    /// Closed, it keeps the local game, which the next pause uploads over the cloud's.
    bool AwaitsAnswer() const override { return true; }

protected:
    void Awake() override;
};

}  // namespace vosk
