#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/scene_manager.h"
#include "playtest/playtest.h"

namespace vosk {

/// Drives the real game with playtest commands, on a fresh profile. Between commands a test may reach into the game
/// and its services. Whatever fails here ends the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Playtest::Options options = FromEnvironment()) : playtest(std::move(options)) {}

    /// The defaults, at the screen size that `VOSK_SIZE` names ("1080x2340"), if it is set.
    static Playtest::Options FromEnvironment();
    /// The same, for a test that draws through the software driver itself: the driver then draws on this thread, as
    /// its workers could still be running when the leak checker stops the process at exit.
    static Playtest::Options DrawingOnThisThread();

    /// Runs the lines of `script`, and gives the last reply as JSON. Includes are looked for in tests/scenarios.
    std::string Play(std::string_view script);
    /// The error of a command that should fail.
    std::string ErrorOf(std::string_view command);

    /// The active node that a playtest target names, in view or not.
    engine::Node& NodeAt(std::string_view target);
    /// The text of that node, or of the first label below it.
    std::string TextAt(std::string_view target);

    /// The first `T` on or below that node.
    template <class T>
    T& At(std::string_view target) {
        return Found(NodeAt(target).GetInChildren<T>(), target);
    }

    /// The first `T` on an active node.
    template <class T>
    T& The() {
        return Found(engine::Scenes().Find<T>(), "any scene");
    }

    Playtest playtest;

private:
    [[noreturn]] static void Abort(const std::string& message);

    template <class T>
    static T& Found(T* component, std::string_view place) {
        if (!component) Abort("there is no " + testing::internal::GetTypeName<T>() + " in " + std::string(place));
        return *component;
    }
};

}  // namespace vosk
