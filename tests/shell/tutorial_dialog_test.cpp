/*
 * Checks how the tutorial's speaker goes through a list of texts and reports its end. Show takes
 * the texts and a callback; taps or the passing of time lead from one text to the next, and the
 * callback runs after the last. Hiding the box is left to the caller.
 */
#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/tutorial/tutorial_dialog_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class TutorialDialog : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 2"); }

    static TutorialDialogController& Speaker() { return *Game().TutorialController->TutorialDialogController; }
};

TEST_F(TutorialDialog, AnEmptyListOnlyRunsTheCallback) {
    int done = 0;
    Speaker().Show({}, [&] { ++done; });
    // No frame has run since Show, so with nothing to say the callback is called inside it.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Speaker().GetNode().IsActiveSelf());
}

TEST_F(TutorialDialog, ATapCompletesATextTheNextAdvancesAndTheLastCallsBack) {
    int done = 0;
    const std::string first = "Tap on your miner to start digging, and watch the ore pile up in the box!";
    Speaker().Show({first, "Upgrade your mine to produce more resources!"}, [&] { ++done; });
    Play("wait 0.3");
    Text& content = *Speaker().DialogContent;
    EXPECT_EQ(content.GetText(), first);
    Play("tap TutorialDialogController/Background");
    EXPECT_EQ(content.GetText(), first);  // Shown whole, not yet the next.
    Play("tap TutorialDialogController/Background\n wait 0.5");
    EXPECT_EQ(content.GetText(), "Upgrade your mine to produce more resources!");
    // Without a tap, a text that is complete moves on after 7 s; after the last, the callback runs.
    Play("wait 6");
    // Only 6.5 s have passed since the second tap, less than the 7 s of rest. The next 2 s bring
    // it to 8.5 s.
    EXPECT_EQ(done, 0);
    Play("wait 2");
    EXPECT_EQ(done, 1);
    Speaker().Hide();
    Play("wait 0.5");
    EXPECT_FALSE(Speaker().GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace vosk
