#include <gmock/gmock.h>

#include <cstdlib>

#include "meta/workshop/dialog_ws_info.h"
#include "meta/workshop/work_shop.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Workshop : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    void Look(const std::string& name) {
        Play("wait 1\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/workshop_{}.png", folder, name));
    }
};

TEST_F(Workshop, Gallery) {
    Dialogs().WorkShop().OnShow();
    Look("board");
    Play("tap Card1/button");
    Look("detail");
    Play("tap Card3/button");
    Look("locked");
    Play("tap 540 1000\n wait 0.5\n tap buttonNext\n wait 0.5");
    Look("elevator");
    Play("tap buttonNext\n wait 0.5\n tap Card19/button");
    Look("warehouse_legendary");
    Dialogs().DialogWSInfo().OnShow();
    Look("info");
}

}  // namespace
}  // namespace vosk
