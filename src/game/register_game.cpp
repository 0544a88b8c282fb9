/*
 * Fills the engine's scene manager and template store with what the shell, the mine, its dialogs,
 * the meta features and the services offer, and makes the INIT scene build the game controller's
 * tree.
 */
#include "game/register_game.h"

#include "data/constants/scene.h"
#include "meta/register.h"
#include "mine/register.h"
#include "mine_dialogs/register.h"
#include "services/register.h"
#include "shell/game_controller.h"
#include "shell/register.h"

namespace vosk {

void RegisterGame() {
    SceneManager& scenes = Scenes();
    auto& templates = Use<Templates>();
    RegisterShell(scenes, templates);
    scenes.Register(SCENE::INIT, [](Node& scene) { GameController::BuildView(scene.AddChild("GameController")); });
    RegisterMine(scenes, templates);
    RegisterMineDialogs(templates);
    RegisterMeta(scenes, templates);
    RegisterServices(templates);
}

}  // namespace vosk
