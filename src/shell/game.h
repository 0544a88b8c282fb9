#pragma once

// For the .cpp file of a controller: the game's roots, and the catalogues and formats that nearly all of them use.

#include "data/const.h"
#include "data/data_manager.h"
#include "data/data_resources.h"
#include "data/data_text.h"
#include "data/format.h"
#include "data/misc_params.h"
#include "data/number_formatter.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/game_controller.h"

namespace vosk {

inline GameController& Game() {
    return *Ref<GameController>(GameController::Instance());
}

inline DialogController& Dialogs() {
    return *Game().DialogController;
}

inline DataManager& Data() {
    return DataManager::Instance();
}

/// The live saved game. A reset replaces it, so keep no reference across frames.
inline SavegameData& Save() {
    return Data().SavegameData();
}

void ShowToast(std::string text);

}  // namespace vosk
