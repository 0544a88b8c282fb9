/*
 * Checks small pieces of the interface inside the running game: a coin label, the arrows of a
 * shaft's level label, the toast and a button that lies in the world. The tests set the widgets
 * directly and read their text, scale or active state, with playtest scripts for time and touch.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/text/text.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "shell/game.h"
#include "shell/ui/kit.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/level_text_controller.h"
#include "shell/widgets/toast_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Widgets : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 3"); }

    static LevelTextController& FirstShaftsLevel() {
        return *Game().MineController->CorridorController->CorridorLevelControllers.at(0)->LevelTextController;
    }
};

TEST_F(Widgets, ACoinLabelReadsItsIconAndAmountAndHidesWhileEmpty) {
    auto& label = *ui::Coin().Into(*Game().EffectLayer).Get<CoinController>();
    const std::string cash = DATA_RESOURCES::TEXT_SPRITE::CASH;
    // The cases run in order on one label. A negative amount reads as 0 unless the second argument
    // is false, and without its icon the label keeps the space before the number.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { label.SetMoney(1234567, true, true, " / s"); },
         cash + " " + NumberFormatter::MinifyFormat(1234567) + " / s"},
        {[&] { label.SetMoney(-5); }, cash + " " + NumberFormatter::MinifyFormat(0)},
        {[&] { label.SetMoney(-5, false); }, cash + " -5"},
        {[&] { label.SetMoney(7, true, false); }, " 7"},
        {[&] {
             // This setting and the coin type stay on the label, so this case has to come last.
             label.ShowMoneyNumber = false;
             label.SetCoinType(CoinType::SuperCash);
             label.SetMoney(7);
         },
         std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " "},
    };
    for (const auto& [write, reads] : cases) {
        write();
        EXPECT_EQ(label.CoinText().GetText(), reads);
    }

    label.hideWhenNoCash = true;
    label.SetMoney(3);
    label.UseAllCash();
    EXPECT_FALSE(label.GetNode().IsActiveSelf());
    label.AddCash(2);
    EXPECT_TRUE(label.GetNode().IsActiveSelf());
}

TEST_F(Widgets, AStationsArrowsTellHowManyLevelsItCanAfford) {
    LevelTextController& label = FirstShaftsLevel();
    const Node& arrows = *label.ArrowUpGroup;
    const auto lit = [&] {
        std::string shown;
        for (int i = 0; i < arrows.ChildCount(); ++i) shown += arrows.Child(i).IsActiveSelf() ? '^' : '.';
        return shown;
    };
    // Arrows light from the last child to the first, at 1, 10 and 50 levels; 9 and 49 check the
    // near side of a step.
    for (const auto& [affordable, shown] :
         {std::pair{0, "..."}, {1, "..^"}, {9, "..^"}, {10, ".^^"}, {49, ".^^"}, {50, "^^^"}, {800, "^^^"}}) {
        label.SetUpgradableByLevel(affordable);
        EXPECT_EQ(lit(), shown) << affordable;
    }
}

TEST_F(Widgets, ANewToastReplacesTheLastAndIsGoneThreeAndAHalfSecondsLater) {
    // Reads off the events so far, so that the count at the end starts with the first toast.
    Play("events");
    ShowToast("First");
    Play("wait 1");
    ShowToast("Second");
    const Node& toast = Game().ToastController->GetNode();
    EXPECT_EQ(toast.Scale().y, 0);
    // The first toast would have ended 2.5 s after the second appeared, so a timer left over from
    // it would show here. This wait and the next enclose the 3.5 s mark, at 3.4 and 3.6 s.
    Play("wait 3.4");
    EXPECT_EQ(TextAt("ToastText"), "Second");
    EXPECT_GT(toast.Scale().y, 0);
    Play("wait 0.2");
    EXPECT_EQ(toast.Scale().y, 0);
    const std::string heard = Play("events");
    int alerts = 0;
    for (auto at = heard.find("Effect/alert"); at != std::string::npos; at = heard.find("Effect/alert", at + 1))
        ++alerts;
    EXPECT_EQ(alerts, 2);
}

TEST_F(Widgets, AButtonInTheWorldActsOnlyWhenReleasedOverIt) {
    const Node& label = FirstShaftsLevel().GetNode();
    const Vec2 at = Game().MineController->MainCamera->WorldToScreen(label.Position());
    const float x = at.x;
    // The camera counts y from the bottom and the commands from the top: on a screen 1920 high,
    // 500 becomes 1420.
    const float y = ScreenSize().y - at.y;
    // The finger goes down on the label but lifts 400 pixels to its right. The check that no
    // dialog opened has to run before the tap that opens it.
    Play(fmt::format("drag {} {} {} {}\n wait 0.3", x, y, x + 400, y));
    EXPECT_EQ(label.Scale().x, 1);
    Play(fmt::format("expect-no UpgradeCorridor\n tap {} {}\n wait 0.5\n expect UpgradeCorridor", x, y));
}

}  // namespace
}  // namespace vosk
