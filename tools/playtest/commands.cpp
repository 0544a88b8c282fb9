/*
 * Carries out the commands of a playtest, one for each call of RunCommand. The name is looked up
 * in a table of handlers, and a name that is not there is tried as an expectation, which must hold
 * at once. A handler gets a Call, reads what it needs from the arguments in order, acts on the rig
 * and puts its results into the reply. Commands that edit the stored preferences or the config
 * need the game stopped; those that play need it started before them.
 */
#include "playtest/commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/scene_manager.h"
#include "platform/stored_preferences.h"
#include "playtest/arguments.h"
#include "playtest/expectation.h"
#include "playtest/failure.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/reports.h"
#include "playtest/rig.h"
#include "playtest/sight.h"
#include "playtest/target.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"

namespace vosk::playtest {
namespace {

constexpr std::string_view SavegameKey = "SaveGameData";
constexpr std::string_view MineScene = "Mine";

// Handed to the handlers by value, but made of references: a copy reads on from the same arguments
// and writes to the same reply.
struct Call {
    Rig& rig;
    Arguments& arguments;
    Json& reply;

    engine::Vec2 ScreenPoint() { return rig.GetViewport().ToScreen(arguments.Point()); }
    // Takes all that is left of the line, so a target has to be the last argument.
    Target ReadTarget() { return Target(arguments.Rest("TARGET")); }

    void NeedStopped() const {
        if (rig.IsRunning()) Fail("this command must come before start");
    }

    StoredPreferences OpenStore() const {
        NeedStopped();
        return StoredPreferences(rig.GetProfile().PreferencesFile());
    }
};

// Setting up.

void Pref(Call call) {
    const std::string_view key = call.arguments.Word("KEY");
    const std::string_view text = call.arguments.Rest("VALUE");
    const Json value = ParseJson(text);
    StoredPreferences store = call.OpenStore();
    // A string is stored without its quotes, while an object is stored as the text that was typed.
    if (value.is_string()) return store.SetString(key, value.get<std::string>());
    if (value.is_object()) return store.SetString(key, std::string(text));
    // The conversion to int changes a number that does not fit, so 3000000000 no longer equals
    // itself and is refused. So is 1.5, which is no integer.
    if (!value.is_number_integer() || value != value.get<int>())
        Fail("VALUE must be an integer, a string or an object");
    store.SetInt(key, value.get<int>());
}

void SetState(Call call) {
    const Json::json_pointer pointer{std::string(call.arguments.Word("POINTER"))};
    Json value = ParseJson(call.arguments.Rest("JSON"));
    StoredPreferences store = call.OpenStore();
    // Edits the stored game, or a fresh one when nothing is stored yet.
    Json save = ParseJson(store.HasKey(SavegameKey) ? store.GetString(SavegameKey) : call.rig.FreshSavegame());
    // Otherwise a dictionary that lacks a numeric key would be created as an array.
    if (!save.contains(pointer.parent_pointer()))
        Fail("the saved game has no {}", pointer.parent_pointer().to_string());
    // Only the last step of the pointer may be new: /a/b/c needs /a/b to exist, and creates or
    // replaces c.
    save[pointer] = std::move(value);
    store.SetString(SavegameKey, ToLine(save));
}

void Configure(Call call) {
    call.NeedStopped();
    const Json patch = ParseJson(call.arguments.Rest("JSON"));
    // Merging anything but an object would replace the whole config.
    if (!patch.is_object()) Fail("JSON must be an object");
    const std::string file = call.rig.GetProfile().ConfigFile();
    Json config = ParseJson(ReadWholeFile(file).value_or("{}"));
    // Objects merge key by key, a null removes its key, and an array replaces the old one as a
    // whole.
    config.merge_patch(patch);
    if (!ReplaceFile(file, config.dump(2) + '\n')) Fail("cannot write {}", file);
}

// The process and its time.

void Start(Call call) {
    call.rig.Start(call.arguments.IsEmpty() ? MineScene : call.arguments.Word("SCENE"));
}

void Stop(Call call) {
    Application& game = call.rig.Game();
    if (!call.arguments.IsEmpty()) {
        if (call.arguments.Rest("clean") != "clean") Fail("only \"clean\" may follow");
        // With "clean" the game is asked to quit before the process is ended; without it, it gets
        // no such notice.
        game.Quit();
    }
    call.rig.Kill();
}

void Restart(Call call) {
    // Stop reads the arguments that they share, so "clean" works here as well. The game then comes
    // back in the Mine scene, whichever scene it was in.
    Stop(call);
    call.rig.Start(MineScene);
}

void Freeze(Call call) {
    const std::string_view state = call.arguments.Word("on or off");
    if (state != "on" && state != "off") Fail("expected on or off, not {}", state);
    call.rig.FreezeClock(state == "on");
}

void Away(Call call) {
    const double seconds = call.arguments.Number("SECONDS");
    // The clock moves between pausing and resuming, so the game meets the whole jump when it
    // resumes.
    call.rig.Pause();
    call.rig.MoveClock(seconds);
    call.rig.Game().Resume();
}

void Until(Call call) {
    const double seconds = call.arguments.Seconds();
    const std::string_view command = call.arguments.Word("an expectation");
    const Expectation expectation = ReadExpectation(call.rig, command, call.arguments);
    if (!expectation) Fail("{} is not an expectation", command);
    // Comes after the parsing, so a misspelt expectation is reported even when the game is not
    // running.
    call.rig.NeedRunning();

    std::int64_t frames = 0;
    // Tests before each frame and once more after the last. An expectation that already holds
    // takes 0 s, and a limit of 0 tests once without running a frame.
    for (; const auto objection = expectation(); ++frames) {
        if (frames == Rig::FramesIn(seconds)) Fail("after {} s, {}", seconds, *objection);
        call.rig.RunFrames(1);
    }
    // Counted in frames run, not in real time.
    call.reply["seconds"] = static_cast<double>(frames) / Rig::FramesPerSecond;
}

// Input.

void Tap(Call call) {
    Player player(call.rig);
    // The whole first word has to be a number for this to be a point, so a target may start with a
    // word like "3rd".
    call.arguments.StartsWithNumber() ? player.Tap(call.ScreenPoint()) : player.Tap(call.ReadTarget());
}

void TapIf(Call call) {
    Player player(call.rig);
    const Target target = call.ReadTarget();
    const engine::Node* node = target.Find();
    // A target that is missing or cannot be tapped is no failure here; the reply tells which way
    // it went.
    const bool tappable = node && IsTappable(*node);
    if (tappable) player.Tap(target);
    call.reply["tapped"] = tappable;
}

/// Taps what the tutorial points at, as a new player does.
void TapHint(Call call) {
    if (!call.rig.IsRunning()) Fail("the game is not running");
    const engine::Node* node = Game().TutorialController->PointedAt();
    if (!node) Fail("the tutorial points at nothing");
    // Noted before the tap, after which the node may be gone.
    call.reply["target"] = node->Path();
    Player(call.rig).Tap(*node, node->Name());
}

void Drag(Call call) {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed and the two points could change places. Wheel does the same.
    const engine::Vec2 from = call.ScreenPoint();
    Player(call.rig).Drag(from, call.ScreenPoint());
}

void Wheel(Call call) {
    const engine::Vec2 point = call.ScreenPoint();
    Player(call.rig).Wheel(point, static_cast<float>(call.arguments.Number("STEPS")));
}

void PressKey(Call call) {
    using engine::Key;
    static const std::map<std::string_view, Key> Keys = {
        {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"paste", Key::Paste}};
    const auto key = Keys.find(call.arguments.Word("KEY"));
    if (key == Keys.end()) Fail("KEY must be escape, backspace, enter or paste");
    Player(call.rig).Press(key->second);
}

// Looking.

void Screen(Call call) {
    call.rig.NeedRunning();
    call.reply["scene"] = engine::Scenes().ActiveScene();
    call.reply["nodes"] = DescribeNodes(call.rig.GetViewport());
}

void Prefs(Call call) {
    // A running game is asked for its live preferences; otherwise they are read from the profile's
    // file.
    call.reply["prefs"] = call.rig.IsRunning() ? Describe(engine::Prefs()) : Describe(call.OpenStore());
}

void Events(Call call) {
    // Set to an array at once, so that no events give [] and not null.
    Json& events = call.reply["events"] = Json::array();
    for (const EventLog::Event& event : call.rig.Events().Take()) events.push_back(Describe(event));
}

void RunMonkey(Call call) {
    const int actions = static_cast<int>(call.arguments.Number("ACTIONS"));
    // Without a SEED the seed is 1, not a random one.
    const auto seed = call.arguments.IsEmpty() ? 1 : static_cast<std::uint64_t>(call.arguments.Number("SEED"));
    call.reply["did"] = Monkey(call.rig, seed).Run(actions);
}

void Shot(Call call) {
    const auto file = call.rig.Shoot(call.arguments.Text("FILE"));
    // The file is null in the reply when no picture came back.
    call.reply["file"] = file ? Json(*file) : Json();
}

// The handlers are plain function pointers, so a lambda here cannot capture anything and gets all
// it needs from the Call. An expectation with one of these names could not be reached on its own,
// since the table is searched first.
const std::map<std::string_view, void (*)(Call)> Commands = {
    {"pref", Pref},
    {"set-state", SetState},
    {"config", Configure},
    {"start", Start},
    {"stop", Stop},
    {"restart", Restart},
    {"wait", [](Call call) { call.rig.RunFrames(Rig::FramesIn(call.arguments.Seconds())); }},
    {"until", Until},
    {"freeze", Freeze},
    {"clock", [](Call call) { call.rig.MoveClock(call.arguments.Number("SECONDS")); }},
    {"pause", [](Call call) { call.rig.Pause(); }},
    {"resume", [](Call call) { call.rig.Game().Resume(); }},
    {"away", Away},
    {"tap", Tap},
    {"tap-if", TapIf},
    {"tap-hint", TapHint},
    {"reveal", [](Call call) { Player(call.rig).Reveal(call.ReadTarget()); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"pinch", [](Call call) { Player(call.rig).Pinch(static_cast<float>(call.arguments.Number("FACTOR"))); }},
    {"type", [](Call call) { Player(call.rig).Type(call.arguments.Text("TEXT")); }},
    {"key", PressKey},
    {"screen", Screen},
    {"state", [](Call call) { call.reply["save"] = ParseJson(call.rig.Game().SavegameText()); }},
    {"prefs", Prefs},
    {"events", Events},
    {"shot", Shot},
    {"monkey", RunMonkey},
};

}  // namespace

void RunCommand(Rig& rig, std::string_view command, Arguments& arguments, Json& reply) {
    if (const auto found = Commands.find(command); found != Commands.end()) {
        found->second({rig, arguments, reply});
        // Handlers need not check for surplus words themselves. The check comes after the handler,
        // so a command with too many words fails although it has already taken effect.
        return arguments.End();
    }
    const Expectation expectation = ReadExpectation(rig, command, arguments);
    if (!expectation) Fail("unknown command {}", command);
    rig.NeedRunning();
    // Tests once, without running a frame; "until" is the command that waits.
    if (const auto objection = expectation()) Fail("{}", *objection);
}

}  // namespace vosk::playtest
