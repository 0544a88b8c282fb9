/*
 * Reads the command line into the options of a Playtest and feeds it commands, from a script file
 * or from standard input. A script reports one error at its end, while standard input goes on
 * after a failed command and remembers that there was one. Either way a failure turns into the
 * exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "playtest/playtest.h"

namespace {

using namespace vosk;

// timegm takes the fields as UTC, so the machine's time zone has no influence. For 2026-02-30 it
// changes the day from 30 to 2, which no longer equals `day`, and the text is refused. The test of
// `*end` refuses anything after the seconds.
engine::Ticks ParseClock(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    const int day = time.tm_mday;
    const std::time_t seconds = timegm(&time);  // It rolls a day that the month lacks over into the next.
    if (!end || *end || time.tm_mday != day) throw CLI::ValidationError("--clock", "expected 2026-03-04T12:00:00");
    return engine::UnixEpochTicks + seconds * engine::TicksPerSecond;
}

void Print(const Playtest::Reply& reply) {
    // std::endl flushes, so a program that reads through a pipe gets the reply before it sends the
    // next command.
    if (!reply.json.empty()) std::cout << reply.json << std::endl;
}

bool RunScript(Playtest& playtest, const std::string& file) {
    std::ifstream script(file);
    if (!script) throw std::runtime_error("cannot read " + file);
    const std::string error = playtest.Run(script, file, Print).error;
    if (!error.empty()) fmt::print(stderr, "{}\n", error);
    return error.empty();
}

bool RunInput(Playtest& playtest) {
    bool succeeded = true;
    // HasQuit is asked before getline; the other way round, the loop would wait for one more line
    // after the game has quit.
    for (std::string line; !playtest.HasQuit() && std::getline(std::cin, line);) {
        const Playtest::Reply reply = playtest.Execute(line);
        Print(reply);
        // `&=` keeps an earlier failure, whatever succeeds later.
        succeeded &= reply.error.empty();
    }
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    Playtest::Options chosen;
    std::optional<engine::Vec2> size;
    std::string script;

    CLI::App options("Vosk Mines with a scripted player and a virtual clock (docs/playtest.md).", "playtest");
    options.add_option("--profile", chosen.profile, "The profile; a temporary one by default")->type_name("DIR");
    options.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { chosen.clock = ParseClock(text); }, "The local time at the start");
    options.add_option("--seed", chosen.seed, "The seed of the game's random numbers");
    AddSizeOption(options, size);
    options.add_option("--shots", chosen.shots, "Where shots with a relative path go")->type_name("DIR");
    options.add_flag("--skip-shots", chosen.skipShots, "Take no shots with a relative path");
    options.add_flag("--check-shots", chosen.checkShots,
                     "Fail a shot while a visible text leaves its box or marks overlap");
    options
        .add_option(
            "--check-drawing", chosen.checkDrawing,
            "Draw every N-th frame, and fail where a part of a canvas kept as it was would now be drawn otherwise")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    options.add_option("--play-log", chosen.playLog, "Where to log each frame and each access to the store")
        ->type_name("FILE");
    options.add_option("SCRIPT", script, "The commands; standard input by default")->check(CLI::ExistingPath);

    return RunProgram(options, argc, argv, [&] {
        // Without a size on the command line the default from Options stays.
        chosen.size = size.value_or(chosen.size);
        Playtest playtest(chosen);
        return (script.empty() ? RunInput(playtest) : RunScript(playtest, script)) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
