/*
 * Builds the nodes of the elevator and wires them to the controllers. The station's BuildView adds
 * the controller to the given root and hangs the cage, the manager's seat, the labels, the bar and
 * the house props under it; the cage's BuildView then fills the cage. As(FIELD(...)) ties a built
 * part to the pointer through which the controllers later reach it, so a part dropped here leaves
 * its pointer null. Sand has its own heights for the store's label and the chute.
 */
#include "data/constants/animation.h"
#include "engine/render/skeleton_animation.h"
#include "engine/world/collider.h"
#include "engine/world/sprite_renderer.h"
#include "mine/character_controller_sekeleton.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/elevator_layout.h"
#include "mine/elevator/elevator_worker_controller.h"
#include "mine/elevator/house_props.h"
#include "mine/managers/elevator_manager_controller.h"
#include "mine/mine_layout.h"
#include "mine/station_view.h"
#include "shell/ui/layers.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/level_text_controller.h"
#include "shell/widgets/progress_bar_controller.h"

namespace vosk {

void ElevatorController::BuildView(Node& root) {
    using namespace ui;
    using namespace elevator_layout;
    // The controller is added before its children, because the fields and lambdas below write into
    // it.
    auto& elevator = root.Add<ElevatorController>();
    const bool sand = CurrentContinent() == ContinentType::Sand;
    const Vec2 store = sand ? StoreLabelSand : StoreLabel;
    Box({
            Box().Named("ElevatorWorkerController").Place(CageTop.x, CageTop.y).Do([&elevator](Node& cage) {
                // The worker takes the elevator in its constructor and keeps the reference, so it
                // is added by hand here, and its pointer is set before its own view is built.
                elevator.ElevatorWorkerController = &cage.Add<vosk::ElevatorWorkerController>(elevator);
                elevator.ElevatorWorkerController->BuildView();
            }),
            Box().Named("ElevatorManagerController").Place(SeatSpot.x, SeatSpot.y).Do([&elevator](Node& seat) {
                elevator.ElevatorManagerController = &seat.Add<vosk::ElevatorManagerController>(elevator);
                elevator.ElevatorManagerController->BuildView();
            }),
            OreLabel(1.7F).Place(store.x, store.y).As(FIELD(elevator.ElevatorHouseCoinController)),
            LevelSign().Place(Sign.x, Sign.y).As(FIELD(elevator.LevelTextController)),
            WorkBar().Place(BarSpot.x, BarSpot.y).As(FIELD(elevator.ProgressBarController)),
            Box().Named("Props").Do([&elevator, sand](Node& props) {
                // BuildView adds the HouseProps component to the node, so Get can find it only
                // afterwards.
                HouseProps::BuildView(props);
                elevator.Props = props.Get<HouseProps>();
                // The helper's place is measured from Chute, so on Sand, where the node stands at
                // 1.74 instead of 1.78, the helper stands 0.04 lower too.
                props.SetLocalPosition(sand ? ChuteSand : Chute);
            }),
        })
        .Onto(root);
}

void ElevatorWorkerController::BuildView() {
    using namespace ui;
    using namespace elevator_layout;
    Node& cage = GetNode();
    cage.Add<Collider>(Rect{{-1.0F, 0}, {1.0F, 2.3F}});
    cage.SetTag(tags::Traveller);
    // The orders stack the cage from back to front: back wall, operator at +1, heap at +2 and
    // front at +3, so that operator and ore appear inside it. The sprites start empty: Wear fills
    // the walls, and the worker's Start loads the ore.
    Box({
            WorldSprite({}, mine_order::Cage).As(FIELD(ElevatorBgBack)),
            Figure("Skeletons/Operator", ANIMATION::ELEVATOR_BOY_IDLE, mine_order::Cage + 1)
                .Place(0, OperatorFloor)
                .With({Face()}),
            WorldSprite({}, mine_order::Cage + 2).Place(0, OreFloor).As(FIELD(ResourceBg)),
            Prop("Skeletons/FallingOre", ANIMATION::COMMON_ANIMATION, mine_order::Effects)
                .Place(0, OreFloor)
                .As(FIELD(ResourceFromCorridor)),
            WorldSprite({}, mine_order::Cage + 3).As(FIELD(ElevatorBg)),
            WorldSprite({}, mine_order::Fittings).Place(0, OreFloor).As(FIELD(ResourceToElevator)),
            WorldPanel("Images/Gameplay/Underground/cable", {0.12F, 1}, mine_order::Fittings)
                .Place(0, CageRing)
                .As(FIELD(Cable)),
            OreLabel(1.6F).Place(CageLabel.x, CageLabel.y).As(FIELD(CoinController)),
        })
        .Onto(cage);
}

}  // namespace vosk
