#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {

/// One of the two phone shapes that every screen is looked at in.
struct PhoneScreen {
    const char* name;
    float height;

    friend void PrintTo(const PhoneScreen& screen, std::ostream* out) { *out << screen.name; }
};

/// A game on a phone of each shape. `Look` checks that no text leaves its box and, with VOSK_SHOTS set, draws the
/// screen into that folder as NAME_SHAPE.png.
class GalleryTest : public GameTest, public testing::WithParamInterface<PhoneScreen> {
protected:
    GalleryTest() : GameTest({.size = {1080, GetParam().height}}) {}

    void Look(const std::string& name, double seconds = 1.1) {
        Play(fmt::format("wait {}\n expect-no-overflow", seconds));
        if (const char* folder = std::getenv("VOSK_SHOTS")) {
            Play(fmt::format("shot {}/{}_{}.png", folder, name, GetParam().name));
        }
    }

    void Close() {
        Dialogs().HideAllDialog();
        Play("wait 1");
    }
};

inline auto BothPhoneScreens() {
    return testing::Values(PhoneScreen{"1920", 1920}, PhoneScreen{"2340", 2340});
}

inline std::string NameOfScreen(const testing::TestParamInfo<PhoneScreen>& info) {
    return info.param.name;
}

}  // namespace vosk
