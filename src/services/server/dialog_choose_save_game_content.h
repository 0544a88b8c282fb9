#pragma once

#include "data/save/savegame_data.h"
#include "shell/base_controller.h"

namespace vosk {

class UIButtonController;

/// One side of the choice between the local and the cloud savegame: its summary, and the button that keeps it.
class DialogChooseSaveGameContent : public BaseController {
public:
    Text* ContentText = nullptr;
    UIButtonController* ButtonSave = nullptr;

    void InitSaveGame(vosk::SavegameData savegameData, bool isLocal);

protected:
    void Awake() override;

private:
    void OnClickSave();
    void Keep() const;

    vosk::SavegameData SavegameData;  ///< For the cloud's side, the only copy of the download.
    bool IsLocal = false;
};

}  // namespace vosk
