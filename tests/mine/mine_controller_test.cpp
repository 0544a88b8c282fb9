#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/constants/iap_package_id.h"
#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "mine/camera/scroll_camera.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/elevator_worker_controller.h"
#include "mine/mine_controller.h"
#include "mine/scenery/surface_controller.h"
#include "playtest/sight.h"
#include "services/remote/remote_settings_handler.h"
#include "shell/game.h"
#include "shell/widgets/button_menu_hightlight.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class MineRoot : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static MineController& root() { return *Game().MineController; }
    static void Packs(int daily, int premium, Ticks lastPayout) {
        Prefs().SetInt(IAP_PACKAGE_ID::DAILY_SUPER_CASH_PACKAGE, daily);
        Prefs().SetInt(IAP_PACKAGE_ID::PREMIUM_SUPER_CASH_PACKAGE, premium);
        Prefs().SetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED, std::to_string(lastPayout));
    }
};

TEST_F(MineRoot, DailyPacksPayOneDayAtMostEachDay) {
    struct Case {
        int daily, premium;
        Ticks sinceLast;
        double paid;
        int dailyLeft, premiumLeft;
    };
    const Case cases[] = {
        {3, 0, 25 * TicksPerHour, 200, 2, 0}, {3, 2, 25 * TicksPerHour, 800, 2, 1},
        {0, 2, 25 * TicksPerHour, 600, 0, 1}, {3, 0, TicksPerDay, 0, 3, 0},
        {3, 0, TicksPerDay + 1, 200, 2, 0},   {0, 0, 30 * TicksPerDay, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Packs(c.daily, c.premium, Now() - c.sinceLast);
        const double before = Save().SuperCash;
        root().CheckDailyCashPurchased();
        EXPECT_EQ(Save().SuperCash - before, c.paid) << c.daily << " " << c.premium << " " << c.sinceLast;
        EXPECT_EQ(Prefs().GetInt(IAP_PACKAGE_ID::DAILY_SUPER_CASH_PACKAGE), c.dailyLeft);
        EXPECT_EQ(Prefs().GetInt(IAP_PACKAGE_ID::PREMIUM_SUPER_CASH_PACKAGE), c.premiumLeft);
        const std::string stamp = Prefs().GetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED);
        EXPECT_EQ(stamp, std::to_string(c.paid > 0 ? Now() : Now() - c.sinceLast));
    }

    // A second resume an hour after a payout pays nothing, and a stamp that is no number stops the payout.
    Packs(3, 0, Now() - 25 * TicksPerHour);
    root().CheckDailyCashPurchased();
    Play("clock 3600");
    const double after = Save().SuperCash;
    root().CheckDailyCashPurchased();
    Prefs().SetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED, "soon");
    root().CheckDailyCashPurchased();
    EXPECT_EQ(Save().SuperCash, after);
}

TEST_F(MineRoot, TheRatePromptComesOnEveryFifteenthReturnUntilTheGameIsRated) {
    Prefs().SetInt(CONST::NUMBER_COMEBACK_GAME, 14);
    root().ShowRatePopup();
    EXPECT_EQ(Prefs().GetInt(CONST::NUMBER_COMEBACK_GAME), 15);
    Play("wait 1\n expect DialogRate");
    Dialogs().HideAllDialog();
    for (int i = 0; i < 14; ++i) root().ShowRatePopup();
    Play("wait 1\n expect-no DialogRate");

    // A period of 0 never prompts.
    RemoteSettingsHandler::remoteSettingsHandler->number_comback_game_poup_rate = 0;
    Prefs().SetInt(CONST::NUMBER_COMEBACK_GAME, 29);
    root().ShowRatePopup();
    Play("wait 1\n expect-no DialogRate");
}

TEST_F(MineRoot, IdleCashIsDueAfterAWholeMinute) {
    MineSavegame& mine = Data().CurrentMineSavegame();
    mine.IdleCash = 5;
    mine.MineLastTimeVisit = Now() - 599 * TicksPerSecond / 10;
    EXPECT_FALSE(root().CheckIdleTime());
    mine.MineLastTimeVisit = Now() - 60 * TicksPerSecond;
    EXPECT_TRUE(root().CheckIdleTime());
    mine.IdleCash = 0;
    EXPECT_FALSE(root().CheckIdleTime());
}

TEST_F(MineRoot, TheWeekdayPacksFollowTheDay) {
    Save().CurrentMineUnlocked = 1;  // Opens the whole side list.
    const auto shown = [](const char* button) { return Game().MineController->GetNode().Find(button)->IsActiveSelf(); };
    // The default clock stands on a Wednesday.
    // Days on from the one before, from Wednesday: Thursday, Saturday, Sunday.
    const std::pair<int, std::array<bool, 3>> days[] = {
        {0, {false, false, true}}, {1, {true, false, false}}, {2, {false, false, true}}, {1, {false, false, false}}};
    for (const auto& [daysOn, expected] : days) {
        Play(fmt::format("clock {}\n wait 0.1", daysOn * 86400));
        EXPECT_EQ(shown("ButtonPackageInvestment"), expected[0]) << daysOn;
        EXPECT_EQ(shown("ButtonPackagePower"), expected[1]) << daysOn;
        EXPECT_EQ(shown("ButtonPackageSuperPower"), expected[2]) << daysOn;
    }
}

TEST_F(MineRoot, TheTenthShaftOpensTheWorkshopOnceAndASecondMineOpensEverything) {
    const auto shown = [](const char* button) { return Game().MineController->GetNode().Find(button)->IsActiveSelf(); };
    // The first mine alone, with ten shafts and the barrier below them.
    Play(R"(stop
        set-state /Mines [{"ContinentIndex":0,"MineIndex":0,"ElevatorLevel":5,"GroundLevel":5,"CorridorLevel":[10,10,10,10,10,10,10,10,10,10]}]
        set-state /CurrentMine 0
        set-state /UnlockedWorkshop false
        set-state /UnlockedExpedition false
        set-state /ChestSavegames {}
        events
        start
        wait 1
        expect-event analytics unlock_workshop
        expect-no-event analytics unlock_expedition)");
    EXPECT_TRUE(Save().UnlockedWorkshop);
    EXPECT_EQ(Save().ChestSavegames.Get(ChestType::Normal, 0), 1);
    EXPECT_FALSE(Save().UnlockedExpedition);
    for (const char* button :
         {"ButtonSetting", "ButtonMine", "ButtonWorldmap", "ButtonBoost", "ButtonControllCamera"}) {
        EXPECT_TRUE(shown(button)) << button;
    }
    // A shaft more, or the next opening, grants nothing again.
    Play("events");
    root().OnBuyNewShaft();
    Play("restart clean\n wait 1\n expect-no-event analytics unlock_workshop");
    EXPECT_EQ(Save().ChestSavegames.Get(ChestType::Normal, 0), 1);

    // A second mine, with no shaft yet, shows every feature and opens the expeditions.
    Play(R"(stop
        set-state /Mines/- {"ContinentIndex":0,"MineIndex":1}
        set-state /CurrentMine 1
        start
        wait 1
        expect-event analytics unlock_expedition)");
    EXPECT_TRUE(Save().UnlockedExpedition);
    for (const char* button :
         {"ButtonSetting", "ButtonMine", "ButtonWorldmap", "ButtonBoost", "ButtonControllCamera"}) {
        EXPECT_TRUE(shown(button)) << button;
    }
}

TEST_F(MineRoot, AtMostTwoRunningSalesStandInTheSideList) {
    const auto shown = [](const char* button) { return Game().MineController->GetNode().Find(button)->IsActiveSelf(); };
    auto& starts = Save().IAPPackageOfferStartTime;
    starts.Clear();
    // The two days of the first have run out, so it takes no place; the last of the three running ones finds none.
    starts.Set(IAP_PACKAGE_ID::GOLD_1, Now() - 3 * TicksPerDay);
    starts.Set(IAP_PACKAGE_ID::RUBY_1, Now());
    starts.Set(IAP_PACKAGE_ID::SAND_1, Now() - TicksPerDay);
    starts.Set(IAP_PACKAGE_ID::SAKURA_1, Now());
    Play("wait 0.1");
    EXPECT_FALSE(shown("ButtonPackageGold"));
    EXPECT_TRUE(shown("ButtonPackageRuby"));
    EXPECT_TRUE(shown("ButtonPackageSand"));
    EXPECT_FALSE(shown("ButtonPackageSakura"));
    // Whole seconds, in the short form: a day and a bit less than 23 hours are left.
    EXPECT_THAT(TextAt("ButtonPackageSand/TimeText"), testing::StartsWith("1d 23h"));
}

TEST_F(MineRoot, TheCameraFollowsADragAndStaysBetweenTheSurfaceAndTheLimit) {
    ScrollCamera& camera = *root().ScrollCamera;
    Data().CurrentMineSavegame().CorridorManagerOrder = 1;  // Lets the camera move.
    const auto height = [&camera] { return camera.GetNode().Position().y; };
    // The world follows the finger: dragging up goes down into the mine.
    Play("drag 540 1700 540 900\n wait 0.1");
    EXPECT_LT(height(), -5);
    Play("drag 540 300 540 1800\n drag 540 300 540 1800\n wait 1");
    EXPECT_EQ(height(), 0);
    for (int i = 0; i < 12; ++i) Play("drag 540 1800 540 300");
    Play("wait 1");
    EXPECT_EQ(height(), camera.yLimit);

    // The wheel scrolls it too, up when turned away from the player.
    camera.moveTop();
    Play("wheel 540 1200 -3\n wait 0.1");
    EXPECT_NEAR(height(), -4.2F, 0.01F);
    Play("wheel 540 1200 1\n wait 0.1");
    EXPECT_NEAR(height(), -2.8F, 0.01F);
    Play("wheel 540 1200 100\n wait 0.1");
    EXPECT_EQ(height(), 0);

    camera.scrollTo(camera.yLimit - 20);
    Play("wait 1");
    EXPECT_EQ(height(), camera.yLimit);
    root().OnClickCameraUp();
    Play("wait 1");
    EXPECT_EQ(height(), 0);
}

/// The mine on a phone of an ordinary shape, and on one more than twice as tall as wide.
class MineOnPhone : public GameTest, public testing::WithParamInterface<float> {
protected:
    MineOnPhone() : GameTest({.size = {1080, GetParam()}}) {}
};

TEST_P(MineOnPhone, TheTopBarCoversAsLittleOfTheSurfaceOnEveryShape) {
    Play("include _middle.play\n start\n wait 1");
    const MineController& mine = *Game().MineController;
    const SpriteRenderer& surface = *mine.SurfaceController->Background;
    const float screenTop = mine.MainCamera->GetNode().Position().y + CONST::SCREEN_HEIGHT / 2;
    const float barBottom = screenTop - mine.TopMenu->GetNode().Size().y / CONST::PIXEL_PER_UNIT;
    const float surfaceTop = surface.GetNode().Position().y + surface.Size().y / 2;
    // The bar is 176 design pixels deep on the ordinary shape, and deeper on the tall one.
    EXPECT_NEAR(surfaceTop - barBottom, 1.76F, 0.01F);
}

// From a new player's first minute to the late game the bar's figures fill most of its depth: no state leaves it a bare
// plank above and below them.
TEST_P(MineOnPhone, TheTopBarCarriesItsContentInEveryState) {
    for (const char* state :
         {"include _veteran.play\n set-state /Cash 120", "include _early.play", "include _late.play"}) {
        Play(std::string(state) + "\n start\n wait 1\n expect-no-overlap");
        const Node& bar = Game().MineController->TopMenu->GetNode();
        const Rect place = bar.WorldRect();
        float top = place.min.y;
        float bottom = place.max.y;
        for (const Text* text : bar.GetAllInChildren<Text>()) {
            const Rect box = text->GetNode().WorldRect();
            if (!text->GetNode().IsActive() || box.min.y < place.min.y || box.max.y > place.max.y) continue;
            top = std::max(top, box.max.y);
            bottom = std::min(bottom, box.min.y);
        }
        EXPECT_GT((top - bottom) / place.Size().y, 0.6F) << state;
        Play("stop");
    }
}

// In a new mine of a player who has every button of the HUD, the elevator waits at the surface for its first tap: no
// button may stand on its operator.
TEST_P(MineOnPhone, TheCageWaitingAtTheSurfaceIsInSight) {
    Play(R"(include _late.play
        set-state /CurrentMine 10
        set-state /Mines/10 {"ContinentIndex":2,"MineIndex":0,"IdleCash":0,"ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[5,0]}
        start
        wait 2)");
    const MineController& mine = *Game().MineController;
    ASSERT_TRUE(mine.ButtonExpedition->GetNode().IsActive());
    ASSERT_TRUE(mine.ButtonPrestigeMine->GetNode().IsActive());
    const auto face = playtest::VisiblePart(*mine.ElevatorController->ElevatorWorkerController->GetNode().Find("Face"));
    ASSERT_TRUE(face);
    const Node& hud = *mine.TopMenu->GetNode().Parent();
    for (const UIButtonController* button : hud.GetAllInChildren<UIButtonController>()) {
        const Rect place = playtest::VisiblePart(button->GetNode()).value_or(Rect{});
        EXPECT_TRUE(place.Intersection(*face).IsEmpty()) << button->GetNode().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MineOnPhone, testing::Values(1920.0F, 2340.0F));

}  // namespace
}  // namespace vosk
