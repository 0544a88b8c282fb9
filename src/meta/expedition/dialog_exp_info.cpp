/*
 * Sets the title of the expedition help dialog when it starts.
 */
#include "meta/expedition/dialog_exp_info.h"

#include "shell/game.h"

namespace vosk {

void DialogExpInfo::Start() {
    SetTitle(DATA_TEXT::DIALOG_EXP_INFO);
}

}  // namespace vosk
