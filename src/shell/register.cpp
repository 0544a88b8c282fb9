/*
 * Tells the engine how to build the shell's scenes, popups, effects and tutorial arrows. Scenes
 * and templates are both registered as a name with a builder that fills the node it is given;
 * nothing is built during registration itself.
 */
#include "shell/register.h"

#include "data/const_init.h"
#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_confirm_purchase.h"
#include "shell/dialogs/dialog_not_enough_super_cash.h"
#include "shell/dialogs/dialog_notice.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/effects/receive_effect.h"
#include "shell/effects/shine.h"
#include "shell/effects/twinkle.h"
#include "shell/startup/begin_controller.h"
#include "shell/startup/bootrap.h"
#include "shell/startup/load_controller.h"
#include "shell/tutorial/tutorial_arrow_controller.h"

namespace vosk {

void RegisterShell(SceneManager& scenes, Templates& templates) {
    // Each component gets a child of its own, because `Bootrap` keeps its whole node across loads.
    // With a shared node, `BeginController` would be kept along with it after loading the next
    // scene.
    scenes.Register(SCENE::BEGIN, [](Node& scene) {
        scene.AddChild("ConstInit").Add<ConstInit>();
        scene.AddChild("Bootrap").Add<Bootrap>();
        scene.AddChild("BeginController").Add<BeginController>();
    });
    scenes.Register(SCENE::LOAD, [](Node& scene) { LoadController::BuildView(scene.AddChild("LoadController")); });

    using namespace DATA_RESOURCES::PREFAB;
    // Each name must stay paired with the builder of its own class, since that builder adds the
    // component which users of the template look for.
    templates.Register(CASH_EFFECT, CashFlyEffect::BuildView);
    templates.Register(RECEIVE_EFFECT, ReceiveEffect::BuildView);
    // The flash and star effects come in pairs, one for sprites in the world and one for a canvas;
    // the names aren't interchangeable.
    templates.Register(FLASH_EFFECT, FlashEfect::BuildView);
    templates.Register(FLASH_SPRITE_EFFECT, FlashSpriteEffect::BuildView);
    templates.Register(STAR_EFFECT, StarEffect::BuildView);
    templates.Register(STAR_UI_EFFECT, StarUIEffect::BuildView);
    templates.Register(DIALOG_CONFIRM, DialogConfirm::BuildView);
    templates.Register(DIALOG_NOTICE, DialogNotice::BuildView);
    templates.Register(DIALOG_CONFIRM_PURCHASE, DialogConfirmPurchase::BuildView);
    templates.Register(DIALOG_NOT_ENOUGH_SUPER_CASH, DialogNotEnoughSuperCash::BuildView);
    templates.Register(TUTORIAL_ARROW, TutorialArrowController::BuildView);
    templates.Register(TUTORIAL_ARROW_UI, TutorialArrowUIController::BuildView);
}

}  // namespace vosk
