// Durations where the screens show them. The short time format follows each part with a blank, and the texts that
// take a duration keep it, inside a sentence too.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "meta/workshop/worker_detail.h"
#include "mine_dialogs/boosts/dialog_x2_ad_boost.h"
#include "services/shop/dialog_iap_content.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class ShownDurations : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n freeze on\n start\n wait 1"); }
};

TEST_F(ShownDurations, KeepTheBlankThatFollowsEachPart) {
    // An hour of the ad boost, and a longer item: the panels count down the shorter.
    Data().CurrentMineSavegame().MineBoostx2EndTime = Now() + TicksPerHour;
    Save().BoostMultipleStartTime.Set(4, Now());
    Save().BoostMultipleEndTime.Set(4, Now() + 3 * TicksPerHour);
    Play("wait 0.1");
    const std::string boostPanel = TextAt("CashDurationText");
    const std::string idlePanel = TextAt("IdleDurationText");
    const std::string boostButton = TextAt("ButtonBoost");

    Dialogs().Dialogx2AdBoost().OnShow();
    Play("wait 0.5");
    const std::string adBoost = TextAt("Dialogx2AdBoost/TextContent");
    Play("tap Dialogx2AdBoost/ButtonClose\n wait 0.5");

    Dialogs().DialogIAPContent().OnShow("package.starter1");
    Play("wait 0.5");
    const std::string offerRow = Play("screen");

    const struct {
        const char* where;
        std::string shown, wanted;
    } cases[] = {
        {"boost panel", boostPanel, "1h "},
        {"idle boost panel", idlePanel, "1h "},
        {"boost button", boostButton, "1h "},
        // The single video's 14,399.99 s read as the four hours they stand for.
        {"x2 ad boost", adBoost, "for an addition 4h !"},
        {"offer row", offerRow, "2x income for 1d  in all mines"},
    };
    for (const auto& c : cases) EXPECT_THAT(c.shown, HasSubstr(c.wanted)) << c.where;
}

TEST_F(ShownDurations, TheBoostCountsDownAndTheButtonTakesBackItsLabelAtTheEnd) {
    Data().CurrentMineSavegame().MineBoostx2EndTime = Now() + 90 * TicksPerSecond;
    const struct {
        double clock;
        const char *panel, *button;
    } steps[] = {
        {0, "1m 30s ", "1m 30s "},
        {0.5, "1m 29s ", "1m 29s "},  // The ticks left hold whole seconds, cut down.
        {30, "59s ", "59s "},
        {60, nullptr, "Boost"},
    };
    for (const auto& step : steps) {
        Play(fmt::format("clock {}\n wait 0.1", step.clock));
        if (step.panel) {
            EXPECT_EQ(TextAt("CashDurationText"), step.panel) << step.clock;
        }
        EXPECT_EQ(TextAt("ButtonBoost"), step.button) << step.clock;
    }
}

TEST_F(ShownDurations, AWorkerCardShowsItsFactorBareAndItsDetailWithTheSign) {
    Dialogs().WorkShop().OnShow();
    Play("wait 0.5\n tap Card0\n wait 0.5");
    const WorkerCard& card = At<WorkerCard>("Card0");
    EXPECT_EQ(card.textValue->GetText(), "1.1");
    EXPECT_THAT(At<WorkerDetail>("WorkerDetail").DescriptionText->GetText(), HasSubstr("1.1x</color>"));
}

}  // namespace
}  // namespace vosk
