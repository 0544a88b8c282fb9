/*
 * Assembles the node tree of one shaft in three groups, the buy buttons, the gallery and the
 * signs, over a rock layer and a stratum. The groups are declared as views first and joined at the
 * end under a node named "Level" on the root. The controller sits on that same root, and the
 * pieces it works with later are bound to its fields through `As(FIELD(...))`. A piece that is
 * moved to another group therefore keeps its field, but is shown and hidden with its new group.
 */
#include "data/constants/data_text.h"
#include "engine/world/sprite_renderer.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/mine_layout.h"
#include "mine/shafts/button_row.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/shafts/shaft_layout.h"
#include "mine/station_view.h"
#include "shell/widgets/animation_sprite.h"
#include "shell/widgets/coin_button_controller.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/level_text_controller.h"
#include "shell/widgets/progress_bar_controller.h"

namespace vosk {

void CorridorLevelController::BuildView(Node& root) {
    using namespace ui;
    using namespace shaft_layout;
    // Added before the views are declared, since the field bindings and the seat's callback below
    // all refer to it.
    auto& shaft = root.Add<CorridorLevelController>();

    // The labels are cut to their plates: on the wide button 3.2 - 0.3 leaves 2.9 for the text and
    // 3.2 - 0.4 leaves 2.8 for the price. The super cash button starts hidden.
    View buyButtons = Box({
        StationButton(Tone::Green, BuyButtonSize)
            .Add<CoinButtonController>()
            .With({
                WorldText(DATA_TEXT::NEW_SHAFT, Normal, {BuyButtonSize.x - 0.3F, 0.5F}, mine_order::Labels)
                    .Place(0, 0.2F),
                OreLabel(BuyButtonSize.x - 0.4F).Place(0, -0.24F),
            })
            .As(FIELD(shaft.ButtonNewShaft)),
        StationButton(Tone::Purple, SuperButtonSize)
            .Add<CoinButtonController>()
            .With({
                WorldText(DATA_TEXT::NEW_SHAFT, Small, {SuperButtonSize.x - 0.3F, 0.4F}, mine_order::Labels)
                    .Place(0, 0.2F),
                WorldCoin(CoinType::SuperCash, Normal, {SuperButtonSize.x - 0.3F, 0.5F}, mine_order::Labels)
                    .Place(0, -0.26F),
            })
            .Hidden()
            .As(FIELD(shaft.ButtonNewShaftSuperCash)),
    });

    // The ore heap is a child of the box, so it moves with it: its place of 0.45 and 0.74 counts
    // from the box's foot, which puts it at -2.57 and -0.26 in the shaft.
    View gallery = Box({
        WorldSprite({}, mine_order::Gallery).Add<AnimationSprite>().As(FIELD(shaft.MineLevel)),
        WorldSprite({}, mine_order::Gallery + 2)
            .Place(CandleSpot.x, CandleSpot.y)
            .Add<AnimationSprite>(true)
            .As(FIELD(shaft.CandleLevel1)),
        WorldSprite({}, mine_order::Gallery + 2)
            .Place(CandleSpot.x + CandleSpread, CandleSpot.y)
            .Add<AnimationSprite>(true)
            .Hidden()
            .As(FIELD(shaft.CandleLevel2)),
        Box().Place(ChandelierSpot.x, ChandelierSpot.y).As(FIELD(shaft.CorridorFinalTransform)),
        WorldSprite({}, mine_order::Sand).Place(SandX, 0).As(FIELD(shaft.SandRenderer)),
        WorldSprite({}, mine_order::ElevatorShaft).As(FIELD(shaft.ElevatorPart)),
        WorldSprite({}, mine_order::Fittings)
            .Place(BoxSpot.x, BoxSpot.y)
            .Add<AnimationSprite>()
            .With({WorldSprite({}, mine_order::Fittings - 1)
                       .Place(BoxMiddle, HeapLift)
                       .Hidden()
                       .As(FIELD(shaft.CorridorBoxResource))})
            .As(FIELD(shaft.CorridorBox)),
        Box().Place(CrewX, FloorY).As(FIELD(shaft.CorridorWorkerControllersGroup)),
        Box().Named("CorridorManagerController").Place(SeatX, FloorY).Do([&shaft](Node& seat) {
            // The `vosk::` is needed because the controller's field of the same name hides the
            // type here. The field is set first, and the view is then built through it.
            shaft.CorridorManagerController = &seat.Add<vosk::CorridorManagerController>(shaft);
            shaft.CorridorManagerController->BuildView();
            // The seat starts switched off, so its node has to be activated before a manager can
            // be seen on it.
            seat.SetActive(false);
        }),
    });

    // The box's label belongs to this group and not to the box, so it stays level when the box
    // tips.
    View signs = Box({
        LevelSign().Place(SignSpot.x, SignSpot.y).As(FIELD(shaft.LevelTextController)),
        OreLabel(BoxLabelWidth).Place(BoxLabelSpot.x, BoxLabelSpot.y).As(FIELD(shaft.CoinController)),
        WorkBar().Place(CrewX, BarY).As(FIELD(shaft.ProgressBarController)),
        WorldSprite("Images/Gameplay/Underground/tier_plate", mine_order::Fittings)
            .Place(PlateSpot.x, PlateSpot.y)
            .With({WorldText("1", Small, {0.5F, 0.4F}, mine_order::Labels).As(FIELD(shaft.TierLevelText))}),
    });

    // With both buttons showing, the plates and the gap take 3.2 + 0.3 + 2.1 = 5.6.
    View("Level")
        .With({
            WorldSprite({}, mine_order::RockLayer).As(FIELD(shaft.RockLayer)),
            WorldSprite({}, mine_order::Strata).As(FIELD(shaft.Stratum)),
            buyButtons.Named("InitGroup").Add<ButtonRow>(BuyRowMiddle, BuyButtonGap).As(FIELD(shaft.InitGroup)),
            gallery.Named("MineGroup").As(FIELD(shaft.MineGroup)),
            signs.Named("UIGroup").As(FIELD(shaft.UIGroup)),
        })
        .Onto(root);
}

}  // namespace vosk
