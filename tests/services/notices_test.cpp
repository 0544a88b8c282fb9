// The local notifications, the rate prompt's answers and what analytics passes on to the social network.

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "engine/core/preferences.h"
#include "services/notifications/local_notification_controller.h"
#include "services/rate/dialog_rate.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;
using testing::Not;

class Notices : public GameTest {
protected:
    // Without a manager at the warehouse the mine has no idle income, which would bring the notice of the next shaft.
    void SetUp() override {
        Play("include _early.play\n set-state /Mines/0/GroundCurrentManager -1\n start\n wait 1\n events");
    }

    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(Notices, APauseLeavesOneDailyReminderForNineTomorrow) {
    Save().DailyRewardCycleCount = 1;  // A boost, whose duration is written with a blank after it.
    Play("pause\n resume\n events");
    const std::string events = Play("pause\n resume\n events");
    EXPECT_EQ(Count(events, R"("action":"schedule")"), 1);
    EXPECT_EQ(Count(events, R"("action":"cancel")"), 1) << "the first one is replaced";
    EXPECT_THAT(events,
                HasSubstr(R"("title":"Your Rewards Await","text":"Receive your rewards today: x2 Income for 1h !")"));
    const Ticks due = DateOf(Now()) + TicksPerDay + 9 * TicksPerHour;
    EXPECT_THAT(events, HasSubstr(fmt::format(R"("delaySeconds":{})", SecondsOf(due - Now()))));
}

TEST_F(Notices, WithTheSwitchOffNothingIsScheduledButTheEventIsLogged) {
    Data().SettingData.SetNotification(false);
    Game().LocalNotificationController->ScheduleBreakRock(Now(), 3600);
    const std::string events = Play("events");
    EXPECT_THAT(events, HasSubstr(R"("notify_type":"BreakTierRockTimeout")"));
    EXPECT_THAT(events, Not(HasSubstr(R"("kind":"notification")")));
}

TEST_F(Notices, EitherStarAnswerStopsThePromptAndFiveOpenTheStorePage) {
    for (const char* answer : {"Button4Star", "Button5Star"}) {
        Prefs().SetInt(CONST::RATE_CLICK, 0);
        Dialogs().DialogRate().OnShow();
        const std::string events =
            Play(fmt::format("wait 0.5\n tap {}\n wait 0.5\n expect-no {}\n events", answer, answer));
        EXPECT_EQ(Prefs().GetInt(CONST::RATE_CLICK), 1) << answer;
        EXPECT_EQ(Count(events, R"("kind":"url")"), std::string(answer) == "Button5Star" ? 1 : 0) << answer;
    }
    EXPECT_THAT(Play("events"), Not(HasSubstr("url")));
}

TEST_F(Notices, APurchaseGoesToAnalyticsAndAsAPurchaseToTheSocialNetwork) {
    Game().PurchaseProductSuccess("package.gold1", "receipt", 5);
    const std::string events = Play("wait 0.1\n events");
    EXPECT_THAT(events, HasSubstr(R"("name":"charge_IAP","params":{"value":5,"productID":"package.gold1"})"));
    EXPECT_THAT(events, HasSubstr(R"("kind":"social","action":"purchase","amount":5,"currency":"USD")"));
    EXPECT_THAT(events, Not(HasSubstr(R"("action":"appEvent","name":"charge_IAP")")));
    EXPECT_THAT(events, HasSubstr(R"("action":"appEvent","name":"package.gold1")"));
}

class NoticesFile : public GameTest {};

// Stored numbers are whole; one that would not fit an instant is a damaged file, not a notice due at some instant.
TEST_F(NoticesFile, ANumberOutOfRangeIsADamagedFileAndTheGameGoesOn) {
    const std::string file = playtest.ProfileFolder() + "/notifications.json";
    std::ofstream(file) << R"({"lastId":7,"pending":[{"id":7,"due":1e300,"title":"Old","text":"Old","icon":"starred",)"
                           R"("silent":false}]})";
    Play("include _early.play\n start\n pause\n resume");
    std::ifstream stored(file);
    const std::string text{std::istreambuf_iterator<char>(stored), {}};
    EXPECT_THAT(text, Not(HasSubstr("Old")));
    EXPECT_THAT(text, HasSubstr("Your Rewards Await")) << "what the pause scheduled is kept";
}

}  // namespace
}  // namespace vosk
