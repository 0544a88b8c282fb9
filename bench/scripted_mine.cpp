/*
 * Builds scripts as text and has the playtest runner bring a game to a known state with them. The
 * constructor runs the whole setup; afterwards Frame steps that same game directly, and Play feeds
 * it further commands.
 */
#include "scripted_mine.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "playtest/rig.h"

namespace vosk {

const char* const OneShaftMine = R"(
include _early.play
set-state /Mines/0/CorridorLevel [20,0]
set-state /Mines/0/CorridorCurrentManager {"1":0}
)";

std::string FullMine() {
    constexpr const char* Now = "639082224000000000";
    constexpr const char* InAnHour = "639082260000000000";
    std::string levels = "[";
    // Gives "[800,800,...,800]" with thirty levels, one for each corridor manager set below.
    for (int tier = 0; tier < 30; ++tier) levels += tier == 0 ? "800" : ",800";
    levels += "]";
    std::string script = "include _late.play\n";
    script += "set-state /Mines/14/CorridorLevel " + levels + "\n";
    for (int manager = 0; manager < 30; ++manager) {
        script += fmt::format("set-state /Mines/14/CorridorManagerDictionary/{}/TimeActiveSkill {}\n", manager, Now);
    }
    script += fmt::format("set-state /Mines/14/ElevatorManagerDictionary/0/TimeActiveSkill {}\n", Now);
    script += fmt::format("set-state /Mines/14/GroundManagerDictionary/0/TimeActiveSkill {}\n", Now);
    script += fmt::format("set-state /Mines/14/MineBoostx2EndTime {}\n", InAnHour);
    // Doubled braces print as single ones, so the value becomes {"4":639082260000000000}.
    script += fmt::format("set-state /BoostMultipleEndTime {{\"4\":{}}}\n", InAnHour);
    script += fmt::format("set-state /BoostMultipleStartTime {{\"4\":{}}}\n", Now);
    return script;
}

ScriptedMine::ScriptedMine(const std::string& setup) {
    // `setup` must end in a newline, or its last command would run into "start".
    std::istringstream script(setup + "start\nwait 5\n");
    const Playtest::Reply reply = playtest.Run(script, VOSK_SCENARIO_DIR "/(bench)");
    if (!reply.error.empty()) throw std::runtime_error(reply.error);
}

Application& ScriptedMine::Game() {
    return playtest.GetRig().Game();
}

void ScriptedMine::Frame() {
    // The clock moves first, by the same step, so that the frame runs at its new time.
    playtest.GetRig().MoveClock(FrameSeconds);
    Game().Frame(FrameSeconds);
}

// Empty text plays nothing. When a command fails, those before it have already been carried out.
void ScriptedMine::Play(const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string command; std::getline(lines, command);) {
        const Playtest::Reply reply = playtest.Execute(command);
        if (!reply.error.empty()) throw std::runtime_error(command + ": " + reply.error);
    }
}

}  // namespace vosk
