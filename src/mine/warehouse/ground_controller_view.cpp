#include "mine/managers/ground_manager_controller.h"
#include "mine/mine_layout.h"
#include "mine/station_view.h"
#include "mine/warehouse/ground_controller.h"
#include "shell/widgets/level_text_controller.h"

namespace vosk {
namespace {

// From the transporters' home, at the warehouse's left: over the work bar of one who unloads there, not on it.
constexpr Vec2 SignSpot{0.0F, 2.75F};
constexpr Vec2 SeatSpot{1.2F, 0.02F};  ///< In the doorway.

}  // namespace

void GroundController::BuildView(Node& root) {
    using namespace ui;
    auto& ground = root.Add<GroundController>();
    Box({
            LevelSign().Place(SignSpot.x, SignSpot.y).As(FIELD(ground.LevelTextController)),
            Box().Named("GroundManagerController").Place(SeatSpot.x, SeatSpot.y).Do([&ground](Node& seat) {
                ground.GroundManagerController = &seat.Add<vosk::GroundManagerController>(ground);
                ground.GroundManagerController->BuildView();
            }),
        })
        .Onto(root);
}

}  // namespace vosk
