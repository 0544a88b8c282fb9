/*
 * Builds a barrier's rock as a single renderer without a sprite, which
 * UndergroundController::CreateMileStone then picks by depth.
 */
#include "mine/scenery/tier_mile_stone_controller.h"

#include "mine/mine_layout.h"
#include "shell/ui/world_kit.h"

namespace vosk {

void TierMileStoneController::BuildView(Node& root) {
    using namespace ui;
    auto& rock = root.Add<TierMileStoneController>();
    Box({WorldSprite({}, mine_order::BarrierRock).As(FIELD(rock.spriteRock))}).Onto(root);
}

}  // namespace vosk
