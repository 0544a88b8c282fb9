/*
 * Builds the controller with its two groups of bursts, both hidden until the controller's start
 * methods turn them on. The pieces are gathered into the lists that those methods walk.
 */
#include "mine/character_controller_sekeleton.h"
#include "mine/mine_layout.h"
#include "mine/scenery/mine_effect_controller.h"
#include "shell/ui/world_kit.h"

namespace vosk {
namespace {

using namespace ui;

// Makes one burst with the component that the controller's lists hold, drawn in the effects'
// layer; x and y count from the middle of its group.
View Burst(std::string_view skeleton, float x, float y, float scale) {
    return Skeleton(skeleton).Add<CharacterControllerSekeleton>().Order(mine_order::Effects).Place(x, y).Scale(scale);
}

}  // namespace

void MineEffectController::BuildView(Node& root) {
    // The component comes first because the views below write into its fields. MilestoneRoutine
    // follows the list's order, so the blasts at -3, 0 and 3 must stay listed that way.
    auto& effects = root.Add<MineEffectController>();
    // A new shaft bursts out along its whole gallery; a barrier breaks in three blasts, left to right.
    Box({
            Box({
                    Burst("Skeletons/ShaftBurst", -1.6F, 0, 1.1F).Among(effects.NewShaftEffectAnimation),
                    Burst("Skeletons/ShaftBurst", 1.4F, 0.2F, 1.3F).Among(effects.NewShaftEffectAnimation),
                })
                .Hidden()
                .As(FIELD(effects.NewShaftEffect)),
            Box({
                    Burst("Skeletons/BarrierBurst", -3, 0, 1.2F).Among(effects.NewMilestoneAnimation),
                    Burst("Skeletons/BarrierBurst", 0, 0.3F, 1.4F).Among(effects.NewMilestoneAnimation),
                    Burst("Skeletons/BarrierBurst", 3, 0, 1.2F).Among(effects.NewMilestoneAnimation),
                })
                .Hidden()
                .As(FIELD(effects.NewMilestoneEffect)),
        })
        .Onto(root);
}

}  // namespace vosk
