#pragma once

// For the .cpp file of a controller: the game's roots, and the catalogues and formats that nearly all of them use.

#include "data/constants/const.h"
#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "data/constants/misc_params.h"
#include "data/data_manager.h"
#include "data/text/format.h"
#include "data/text/number_formatter.h"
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
    return Data().SavegameData;
}

void ShowToast(std::string text);

}  // namespace vosk
