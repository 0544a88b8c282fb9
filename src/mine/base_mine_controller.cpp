/*
 * Finds the mine's root on first use, among the node's parents or else scene-wide, and keeps it
 * for later calls.
 */
#include "mine/base_mine_controller.h"

#include "engine/scene/scene_manager.h"
#include "mine/mine_controller.h"

namespace vosk {

MineController& BaseMineController::MineController() const {
    if (!_mineController) _mineController = GetNode().GetInParents<vosk::MineController>();
    if (!_mineController) _mineController = Scenes().Find<vosk::MineController>();
    return *_mineController;
}

}  // namespace vosk
