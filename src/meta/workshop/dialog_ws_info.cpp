/*
 * Gives the workshop's information dialog its title when it starts.
 */
#include "meta/workshop/dialog_ws_info.h"

#include "shell/game.h"

namespace vosk {

void DialogWSInfo::Start() {
    SetTitle(DATA_TEXT::DIALOG_WS_INFO);
}

}  // namespace vosk
