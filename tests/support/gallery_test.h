#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {

/// One of the two phone shapes that every screen is looked at in.
struct PhoneScreen {
    const char* name;
    float height;

    friend void PrintTo(const PhoneScreen& screen, std::ostream* out) { *out << screen.name; }
};

/// A game on a phone of each shape. `Look` checks that no text leaves its box and that no marks overlap and, with
/// VOSK_SHOTS set, draws the screen into that folder as NAME_SHAPE.png.
class GalleryTest : public GameTest, public testing::WithParamInterface<PhoneScreen> {
protected:
    GalleryTest() : GameTest({.size = {1080, GetParam().height}}) {}

    void Look(const std::string& name, double seconds = 1.1) {
        Play(fmt::format("wait {}\n expect-no-overflow\n expect-no-overlap", seconds));
        if (const char* folder = std::getenv("VOSK_SHOTS")) {
            Play(fmt::format("shot {}/{}_{}.png", folder, name, GetParam().name));
        }
    }

    void Close() {
        Dialogs().HideAllDialog();
        Play("wait 1");
    }
};

/// Both shapes, or only the one that `VOSK_SIZE` names, so that a gallery drawn shape by shape draws each once.
inline std::vector<PhoneScreen> PhoneScreens() {
    std::vector<PhoneScreen> both = {{"1920", 1920}, {"2340", 2340}};
    const char* size = std::getenv("VOSK_SIZE");
    if (!size) return both;
    std::vector<PhoneScreen> chosen;
    for (const PhoneScreen& screen : both)
        if (std::string_view(size).ends_with(screen.name)) chosen.push_back(screen);
    return chosen;
}

inline auto BothPhoneScreens() {
    return testing::ValuesIn(PhoneScreens());
}

inline std::string NameOfScreen(const testing::TestParamInfo<PhoneScreen>& info) {
    return info.param.name;
}

}  // namespace vosk
