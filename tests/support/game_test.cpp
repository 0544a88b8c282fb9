/*
 * Carries out playtest commands for a test and turns their errors into GoogleTest failures.
 * Lookups that find nothing end in the same abort, so a caller goes on only with a valid reply,
 * node or text.
 */
#include <stdlib.h>

#include "support/game_test.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/text/text.h"
#include "playtest/target.h"

namespace vosk {

Playtest::Options GameTest::FromEnvironment() {
    Playtest::Options options;
    float width = 0;
    float height = 0;
    // Both numbers must be read for the size to count: "1080x2340" sets it, while a bare "2340"
    // yields one number and keeps the default.
    if (const char* size = std::getenv("VOSK_SIZE"); size && std::sscanf(size, "%fx%f", &width, &height) == 2) {
        options.size = {width, height};
    }
    return options;
}

Playtest::Options GameTest::DrawingOnThisThread() {
    // The last 0 keeps a value that the environment already has.
    setenv("LP_NUM_THREADS", "0", 0);
    return FromEnvironment();
}

std::string GameTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    const Playtest::Reply last = playtest.Run(lines, VOSK_SCENARIO_DIR "/(test)");
    if (!last.error.empty()) Abort(last.error);
    return last.json;
}

std::string GameTest::ErrorOf(std::string_view command) {
    const Playtest::Reply reply = playtest.Execute(command);
    if (reply.error.empty()) Abort(std::string(command) + " should have failed");
    return reply.error;
}

engine::Node& GameTest::NodeAt(std::string_view target) {
    const playtest::Target parsed(target);
    engine::Node* node = parsed.FindAnywhere();
    if (!node) Abort(parsed.Absence());
    return *node;
}

std::string GameTest::TextAt(std::string_view target) {
    return Found(NodeAt(target).GetInChildren<engine::Text>(engine::Search::Active), target).GetText();
}

// It throws instead of returning, so the test ends however deep the helper that failed.
void GameTest::Abort(const std::string& message) {
    ADD_FAILURE() << message;
    // GoogleTest takes this exception for a failure that has been reported.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str()});
}

}  // namespace vosk
