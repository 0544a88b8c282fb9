// What the player is told when the saved game was damaged, or cannot be written.

#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "shell/game.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class Saving : public GameTest {};

TEST_F(Saving, ADamagedSaveIsToldOfAndTheCopyPlayed) {
    // The second start reads the game soundly, and copies it.
    Play("include _early.play\n start\n wait 2\n restart clean\n wait 2\n stop clean");
    Play(R"(pref SaveGameData "{\"Cash\":12,\"Mines\":[")");
    Play("start\n wait 2\n expect DialogNotice");
    EXPECT_THAT(TextAt("DialogNotice/ContentText"),
                HasSubstr("could not be read, so the game went back to the copy made when you last started the game."));
    EXPECT_EQ(Save().SuperCash, 100);
    Play(
        "tap DialogNotice/ButtonOk\n wait 1\n expect-no DialogNotice\n restart clean\n wait 2\n expect-no "
        "DialogNotice");

    // One member of the wrong kind takes the copy's value; the rest is kept.
    Play(R"(stop clean
            set-state /SuperCash "lots"
            set-state /Cash 777
            start
            wait 2)");
    EXPECT_THAT(TextAt("DialogNotice/ContentText"), HasSubstr("A few values in your saved game were damaged"));
    EXPECT_EQ(Save().SuperCash, 100);
    EXPECT_EQ(Save().Cash, 777);
}

TEST_F(Saving, WritesThatFailAreToldOfUntilOneGoesThrough) {
    Play("include _early.play\n start\n wait 2\n expect-no SaveWarning/Panel");
    {
        const FullDisk full(1);  // Every write of the store fails.
        Play("wait 10.5\n expect SaveWarning/Panel");
        EXPECT_EQ(TextAt("SaveWarning/Panel"),
                  "Your progress is not being saved: the disk is full. The game keeps trying.");
        Play("wait 10\n expect SaveWarning/Panel");
    }
    Play("wait 10\n expect-no SaveWarning/Panel");
    EXPECT_EQ(TextAt("Toast"), "Your progress is being saved again.");
    EXPECT_EQ(Prefs().WriteFailure(), "");
}

}  // namespace
}  // namespace vosk
