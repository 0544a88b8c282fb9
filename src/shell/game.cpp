/*
 * Passes a message to the toast controller of the running game.
 */
#include "shell/game.h"

#include "shell/widgets/toast_controller.h"

namespace vosk {

void ShowToast(std::string text) {
    Game().ToastController->StartToast(std::move(text));
}

}  // namespace vosk
