/*
 * Builds the game's node tree: one node with the `GameController`, and below it the services,
 * controllers and canvas layers that it points to. The controller is added first, so that its
 * fields exist when the children are described and `As` ties them to those fields. The list of
 * children fixes the order of start, while the number given to a canvas fixes its layer. The
 * children are attached to the root by the closing `Onto`.
 */
#include "engine/ui/canvas.h"
#include "meta/chests/chest_controller.h"
#include "meta/expedition/expedition_controller.h"
#include "meta/laboratory/skill_controller.h"
#include "mine/boosts/boost_controller.h"
#include "mine_dialogs/station_dialogs_provider.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_controller.h"
#include "services/notifications/local_notification_controller.h"
#include "services/remote/remote_settings_handler.h"
#include "services/server/api_helper.h"
#include "services/shop/iap_package_controller.h"
#include "services/social/facebook_helper.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/game_controller.h"
#include "shell/startup/loading_controller.h"
#include "shell/story/ui_story_controller.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/ui/kit.h"
#include "shell/ui/layers.h"
#include "shell/widgets/fps_display.h"
#include "shell/widgets/save_warning.h"
#include "shell/widgets/toast_controller.h"

namespace vosk {
namespace {

using namespace ui;

// The children are taken by value and moved on, so a list written in the call isn't copied again
// here. An empty name is passed where `As` follows with a field and its name.
View Layer(std::string name, int order, Views children = {}) {
    return View(std::move(name)).Add<Canvas>(order).With(std::move(children));
}

/// A child that carries a `T`, with its looks if it has any.
template <class T>
View Child(T*& field, std::string_view name) {
    // The choice is made at compile time: a type with a static `BuildView` adds itself there along
    // with its looks, and a type without one is added as a bare component. The branch not taken
    // isn't instantiated, so such a type needs no empty `BuildView`.
    if constexpr (requires { &T::BuildView; }) {
        return View().Do(T::BuildView).As(field, name);
    } else {
        return View().Add<T>().As(field, name);
    }
}

}  // namespace

void GameController::BuildView(Node& root) {
    // The fields below are tied through this reference, so it has to stay valid until the tree is
    // built.
    auto& game = root.Add<GameController>();
    // They wake and start in this order.
    Box({
            View("RemoteSettingsHandler").Add<RemoteSettingsHandler>(),
            Child(FIELD(game.AudioController)),
            Child(FIELD(game.AnalyticController)),
            Child(FIELD(game.SkillController)),
            Child(FIELD(game.BoostController)),
            Child(FIELD(game.ChestController)),
            Child(FIELD(game.ExpeditionController)),
            Child(FIELD(game.IAPPackageController)),
            Child(FIELD(game.AdsManager)),
            Child(FIELD(game.APIHelper)),
            Child(FIELD(game.FacebookHelper)),
            Child(FIELD(game.LocalNotificationController)),
            Child(FIELD(game.CashFlyEffect)),
            Child(FIELD(game.TutorialController)),
            Layer({}, layers::Flights).As(FIELD(game.FlightLayer)),
            Child(FIELD(game.DialogController)).Add<Canvas>(layers::Dialogs),
            Layer({}, layers::Effects).Tag(tags::Effect).As(FIELD(game.EffectLayer)),
            Layer("Story", layers::Story, {Child(FIELD(game.uiStoryController))}),
            Layer("Toast", layers::Toast,
                  {View("SaveWarning").Do(SaveWarning::BuildView), Child(FIELD(game.ToastController))}),
            Layer("Overlay", layers::LoadingOverlay, {Child(FIELD(game.LoadingController))}),
            Layer("myCanvas", layers::Ripple,
                  {
                      Icon("ring", 72).Hidden().As(FIELD(game.tap)),
                      View("FPSDisplay").Do(FPSDisplay::BuildView).Hidden(),
                  }),
            View("StationDialogs").Add<StationDialogsProvider>(),
        })
        .Onto(root);
}

}  // namespace vosk
