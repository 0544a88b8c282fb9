/*
 * Declares the command line of the game and runs the game in a window with what was parsed.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/desktop_game.h"
#include "game/register_game.h"

int main(int argc, char** argv) {
    using namespace vosk;

    std::string profile;
    std::optional<engine::Vec2> size;
    CLI::App options("Dig, lift and sell: a mine-management game.", "vosk-mines");
    options.add_option("--profile", profile, "The folder of the saved game and config.json")->type_name("DIR");
    AddSizeOption(options, size);

    return RunProgram(options, argc, argv, [&] {
        // Read only once parsing has filled the captured variables; without `--profile` the text
        // is still empty and selects the default folder.
        DesktopGame(profile.empty() ? Profile::DefaultFolder() : profile, size, RegisterGame).Run();
        return EXIT_SUCCESS;
    });
}
