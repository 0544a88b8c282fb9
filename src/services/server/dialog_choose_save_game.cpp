/*
 * Opens the choice and fills its two sides: the cloud's side takes over the savegame passed in,
 * while the local side gets its own copy of the current save.
 */
#include "services/server/dialog_choose_save_game.h"

#include "engine/ui/button.h"
#include "services/server/dialog_choose_save_game_content.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/game.h"

namespace vosk {

void DialogChooseSaveGame::Awake() {
    BaseDialog::Awake();
    // A stray tap must not throw the choice away.
    BackgroundDialog()->BackgroundBlur->Clicked.Clear();
}

void DialogChooseSaveGame::OnShow(SavegameData cloudSavegameData) {
    OnShow();
    CloudSaveGameContent->InitSaveGame(std::move(cloudSavegameData), false);
    CurrentSaveGameContent->InitSaveGame(Save(), true);
}

}  // namespace vosk
