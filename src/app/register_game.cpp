/*
 * Passes the shared scene manager and template registry to each area of the game, which adds its
 * own entries.
 */
#include "app/register_game.h"

#include "shell/register.h"

namespace vosk {

void RegisterGame() {
    SceneManager& scenes = Scenes();
    auto& templates = Use<Templates>();
    RegisterShell(scenes, templates);
    RegisterMine(scenes, templates);
    RegisterMineDialogs(templates);
    RegisterMeta(scenes, templates);
    RegisterServices(templates);
}

}  // namespace vosk
