/*
 * Runs a playtest script line by line against one Rig and turns each command's outcome into a line
 * of JSON. Run feeds lines to Execute, which handles include, repeat and quit itself and passes
 * other commands to RunCommand. Include and Repeat lead back into Run, so scripts nest, and
 * scripts_ holds the chain of names being run. Failures travel as exceptions up to Execute, which
 * makes them error replies.
 */
#include "playtest/playtest.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/arguments.h"
#include "playtest/commands.h"
#include "playtest/expectation.h"
#include "playtest/failure.h"
#include "playtest/rig.h"

namespace vosk {

using playtest::Fail;
using playtest::Json;

Playtest::Playtest(Options options) : rig_(std::make_unique<playtest::Rig>(std::move(options))) {}

Playtest::~Playtest() = default;

Playtest::Reply Playtest::Execute(std::string_view line) {
    playtest::Arguments arguments(line);
    if (arguments.IsEmpty()) return {};
    const std::string_view command = arguments.Word("the command");
    if (command.starts_with('#')) return {};

    try {
        Json reply = {{"ok", true}};
        // Blank lines and comments have returned before this, so after `quit` they still give an
        // empty reply, while a command gives an error.
        if (quit_) Fail("the run has ended");
        if (command == "include") {
            Include(arguments.Text("FILE"));
        } else if (command == "repeat") {
            reply["rounds"] = Repeat(arguments);
        } else if (command == "quit") {
            arguments.End();
            Quit();
        } else {
            playtest::RunCommand(*rig_, command, arguments, reply);
        }
        return {{}, playtest::ToLine(reply)};
    } catch (const std::exception& error) {
        return {error.what(), playtest::ToLine({{"ok", false}, {"error", error.what()}})};
    }
}

Playtest::Reply Playtest::Run(std::istream& script, const std::string& name,
                              const std::function<void(const Reply&)>& onReply) {
    scripts_.push_back(name);
    Reply last;
    std::string line;
    for (int number = 1; last.error.empty() && !quit_ && std::getline(script, line); ++number) {
        Reply reply = Execute(line);
        if (reply.json.empty()) continue;
        if (onReply) onReply(reply);
        last = std::move(reply);
        // Nested failures gather one place per level, outermost first, such as `a:2: include b:
        // b:5: ...`, because Include throws the inner error again. `onReply` has already had the
        // reply without the place.
        if (!last.error.empty()) last.error = fmt::format("{}:{}: {:.100}: {}", name, number, line, last.error);
    }
    scripts_.pop_back();
    return last;
}

const std::string& Playtest::ProfileFolder() const {
    return rig_->GetProfile().Folder();
}

void Playtest::Include(const std::string& file) {
    // With no script running, the file is taken relative to the working directory.
    const std::filesystem::path includer = scripts_.empty() ? "" : scripts_.back();
    const std::string path = (includer.parent_path() / file).lexically_normal();
    // Normalising first lets `x/../a` be recognised as `a`, so a cycle is caught before it
    // recurses without end.
    if (std::ranges::count(scripts_, path) > 0) Fail("{} includes itself", path);
    const auto text = ReadWholeFile(path);
    if (!text) Fail("cannot read {}", path);
    std::istringstream script(*text);
    if (const Reply last = Run(script, path); !last.error.empty()) Fail("{}", last.error);
}

int Playtest::Repeat(playtest::Arguments& arguments) {
    const double limit = arguments.Number("ROUNDS");
    if (limit < 1 || limit != static_cast<int>(limit)) Fail("ROUNDS must be a whole number from 1");
    const std::string file(arguments.Word("FILE"));
    const std::string_view command = arguments.Word("an expectation");
    const playtest::Expectation expectation = playtest::ReadExpectation(*rig_, command, arguments);
    if (!expectation) Fail("{} is not an expectation", command);
    arguments.End();

    int rounds = 0;
    // The expectation is tested before each round: one that already holds gives 0, and ROUNDS of 3
    // allows three includes and four tests.
    for (;; ++rounds) {
        // A `quit` in the included script ends that Include without an error but leaves no game to
        // test.
        rig_->NeedRunning();
        const auto objection = expectation();
        if (!objection) return rounds;
        if (rounds == static_cast<int>(limit)) Fail("after {} rounds of {}, {}", rounds, file, *objection);
        Include(file);
    }
}

void Playtest::Quit() {
    quit_ = true;
    if (rig_->IsRunning()) rig_->Game().Quit();
    rig_->Kill();
}

}  // namespace vosk
