// A new player, from the story to a mine that runs by itself, tapping only what the story and the tutorial point at,
// the workers, to earn, and the reward's collect button.

#include <gtest/gtest.h>

#include "data/constants/const.h"
#include "engine/core/preferences.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Onboarding : public GameTest {
protected:
    static bool Done() {
        const MineSavegame& mine = Data().CurrentMineSavegame();
        const bool managed =
            mine.GetCorridorSavegame(1) && mine.ElevatorManagerSavegame() && mine.GroundManagerSavegame();
        const bool secondShaft = mine.CorridorLevel.size() > 1 && mine.CorridorLevel[1] > 0;
        return managed && secondShaft && Prefs().GetInt(CONST::COMPLETED_FIRST_TASK) == 1;
    }

    static TutorialController& Steps() { return *Game().TutorialController; }

    /// One move of the player: a reward, else the pointer, else a worker.
    void Move() {
        if (Tapped("collectButton") || Tapped("DialogDailyReward/\"Collect\"") ||
            Tapped("DialogIdleCash/ButtonCollect") || Tapped("ReceiveEffect/bkgImage")) {
            Play("wait 2");
        } else if (Steps().PointedAt()) {
            // What the tutorial points at can always be tapped.
            Play("tap-hint\n wait 0.5");
        } else {
            for (const char* worker : {"CorridorWorker", "ElevatorWorkerController", "GroundWorker"}) Tapped(worker);
            Play("wait 2");
        }
    }

    bool Tapped(std::string_view target) {
        return Play(fmt::format("tap-if {}", target)).find(R"("tapped":true)") != std::string::npos;
    }

    /// Nothing but what the pointer lights can be blocked.
    static void ExpectFree(const std::string& when) {
        if (!Steps().SpotlightController->isShowing) return;
        const Node* lit = Steps().PointedAt();
        EXPECT_TRUE(lit && lit->IsActive()) << "a spotlight on nothing after " << when;
    }
};

TEST_F(Onboarding, TheStoryAndTheTutorialLeadToThreeManagersTheFirstRewardAndTheSecondShaft) {
    Play("start\n wait 0.5\n expect \"Tap to skip\"");
    Play("tap bkgImage\n tap bkgImage\n tap bkgImage\n expect \"Tap to start now\"\n tap bkgImage");
    Play("until 2 expect-no bkgImage");

    int moves = 0;
    for (; moves < 400 && !Done(); ++moves) {
        // Now and then the player leaves, or the game is closed, in the middle of a lesson.
        if (moves % 29 == 17) {
            Play("away 300\n wait 2");
            ExpectFree("an absence");
        } else if (moves % 29 == 28) {
            Play("restart\n wait 2");
            ExpectFree("a restart");
        }
        Move();
    }
    ASSERT_TRUE(Done()) << "after " << moves << " moves";

    // From here on the mine runs by itself.
    Play("wait 3");
    const double cash = Save().Cash;
    Play("wait 60");
    EXPECT_GT(Save().Cash, cash);
}

}  // namespace
}  // namespace vosk
