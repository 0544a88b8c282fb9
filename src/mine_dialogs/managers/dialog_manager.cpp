#include "mine_dialogs/managers/dialog_manager.h"

namespace vosk {

void DialogManager::ResetData() {}

}  // namespace vosk
