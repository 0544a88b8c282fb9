/*
 * Builds the column's fixed parts: the first rock at the ground line and two elevator pieces at
 * the top. Both pieces start at the same height, the end piece one order in front, and
 * OnBuyNewShaft then lowers the end piece by a tier as a shaft opens.
 */
#include "mine/mine_layout.h"
#include "mine/shafts/corridor_controller.h"
#include "shell/ui/world_kit.h"

namespace vosk {
namespace {

/// The ground line, from the column's origin.
constexpr float GroundLine = mine_layout::GroundY - mine_layout::Column.y;

}  // namespace

void CorridorController::BuildView(Node& root) {
    using namespace ui;
    auto& column = root.Add<CorridorController>();
    const float top = mine_layout::ShaftY(0);
    Box({
            WorldSprite({}, mine_order::RockLayer + 31).Place(0, GroundLine).As(FIELD(column.FirstRockLayer)),
            WorldSprite({}, mine_order::ElevatorShaft + 31).Place(0, top).As(FIELD(column.StartElevator)),
            WorldSprite({}, mine_order::ElevatorShaft + 32).Place(0, top).As(FIELD(column.EndElevator)),
        })
        .Onto(root);
}

}  // namespace vosk
