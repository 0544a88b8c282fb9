/*
 * Builds the nodes of a manager's seat and hands them to the controller's public fields. It must
 * run before the controller starts or seats anyone, since both use those fields unchecked. Only
 * the empty seat is visible at first, which matches the initial `isEmpty` and Ready.
 */
#include "data/constants/animation.h"
#include "engine/render/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/world/collider.h"
#include "mine/managers/base_manager_controller.h"
#include "mine/mine_layout.h"
#include "mine/station_view.h"
#include "shell/widgets/sprite_button_controller.h"

namespace vosk {
namespace {

// Scales the tap area and the button's height along with the figure, so the three stay aligned.
constexpr float FigureScale = 0.85F;
// Half of it, 0.41, plus a gap of 0.06 puts the button's centre 0.47 above the scaled head box.
constexpr float SkillButtonSide = 0.82F;
/// Over the head, hat and ears.
constexpr float SkillButtonY = ui::HeadBox.max.y * FigureScale + SkillButtonSide / 2 + 0.06F;
// The time stands where the button does; `SetActiveEffect` never shows both.
constexpr Vec2 TimeBox{1.16F, 0.42F};

}  // namespace

void BaseManagerController::BuildView() {
    using namespace ui;
    Node& seat = GetNode();
    seat.Add<Collider>(Rect{VoskBox.min * FigureScale, VoskBox.max * FigureScale});
    Box({
            WorldSprite("Images/Gameplay/Seat/empty", mine_order::Managers).Scale(FigureScale).As(FIELD(EmptyManager)),
            Figure("Skeletons/Manager", ANIMATION::MANAGER_IDLE, mine_order::Managers)
                .Scale(FigureScale)
                .With({Face()})
                .Hidden()
                .As(FIELD(AnimateManager)),
            WorldSprite({}, mine_order::Buttons)
                .Named("EffectButton")
                .Place(0, SkillButtonY)
                .Add<Collider>(Rect::Around({}, {SkillButtonSide, SkillButtonSide}), 10)
                .Add<SpriteButtonController>()
                .Group(mine_order::Buttons)
                .With({WorldText({}, Smallest, {0.1F, 0.1F}, mine_order::Labels).Hidden()})
                .Hidden()
                .As(FIELD(EffectButton)),
            WorldText({}, Small, TimeBox, mine_order::Labels).Place(0, SkillButtonY).Hidden().As(FIELD(EffectTime)),
        })
        .Onto(seat);
}

}  // namespace vosk
