/*
 * Checks what a single shaft shows and does as its level and the mine's income change: the
 * super-cash price of the next shaft, the look of the gallery, the rewards and crew of a level-up,
 * and the parts of the mine that early levels open. Each test opens a mine with chosen levels,
 * drives one controller directly through SetLevel, LevelUp or a game callback, and compares
 * widgets and save with the model. Sprites are compared by pointer, so they must come from the
 * same loaded frames.
 */
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "model/stations/corridor_model.h"
#include "shell/game.h"
#include "shell/widgets/animation_sprite.h"
#include "shell/widgets/coin_button_controller.h"
#include "station_test.h"

namespace vosk {
namespace {

class CorridorLevelControllerTest : public GameTest {
protected:
    // Tiers count from 1 and the list from 0; a tier that has no shaft makes at() throw.
    static CorridorLevelController& Shaft(int tier) {
        return *Game().MineController->CorridorController->CorridorLevelControllers.at(tier - 1);
    }
    static const Sprite* Shown(const Component& part) { return part.GetNode().Get<SpriteRenderer>()->GetSprite(); }
    static const Sprite* Frame(std::string_view set, int index) { return Use<Assets>().FindFrames(set).at(index); }
};

// The super-cash price grows with the cash price in seconds of idle income, and is not offered from 10000 on.
TEST_F(CorridorLevelControllerTest, TheSuperCashPriceFollowsTheIdleIncome) {
    Play(OpenMine("\"CorridorLevel\":[12,0]"));
    CorridorLevelController& shaft = Shaft(2);
    const double price = shaft.ButtonNewShaft->Cash();
    for (const auto& [seconds, expected] : {std::pair{1000.0, 21.0}, {100.0, 10.0}, {1e6, 4945.0}, {2.5e6, 0.0}}) {
        // Dividing the price by seconds sets an income that takes exactly that long to earn it. At
        // 1000 s the super-cash price is 21; at 2.5e6 s there is no offer, which the table writes
        // as 0.
        Save().Mines[0]->IdleCash = price / seconds;
        // The offer is worked out again on this callback, so it has to follow the change of
        // income.
        Game().InvokeOnSuperCashChangeCallback();
        const bool offered = shaft.ButtonNewShaftSuperCash->GetNode().IsActiveSelf();
        EXPECT_EQ(offered, expected > 0) << seconds;
        if (offered) {
            EXPECT_EQ(shaft.ButtonNewShaftSuperCash->Cash(), expected) << seconds;
        }
    }
    // Without idle income no time would earn the price, and the offer has to vanish.
    Save().Mines[0]->IdleCash = 0;
    Game().InvokeOnSuperCashChangeCallback();
    EXPECT_FALSE(shaft.ButtonNewShaftSuperCash->GetNode().IsActiveSelf());
}

// The gallery, its box and its lights take a grade at 25, 100, 300, 500 and 700; the fifth grade has two lamps.
TEST_F(CorridorLevelControllerTest, TheShaftLooksRicherAsItsLevelRises) {
    Play(OpenMine("\"CorridorLevel\":[24,0]"));
    CorridorLevelController& shaft = Shaft(1);
    // Taken at level 24, before the grades change, so that later shifts are measured from the
    // first position.
    const float lamp = shaft.CandleLevel1->GetNode().LocalPosition().x;
    struct Grade {
        int level;
        int frame;
        const char* light;
        bool secondLamp;
    };
    using namespace DATA_RESOURCES::IMAGE;
    // The pairs 24 and 25, and 299 and 300, sit on either side of a threshold, so a grade that
    // came a level early or late would fail.
    for (const Grade grade :
         {Grade{24, 0, GAMEPLAY_MINE_CANDLE, false}, Grade{25, 1, GAMEPLAY_MINE_TORCH, false},
          Grade{299, 2, GAMEPLAY_MINE_TORCH, false}, Grade{300, 3, GAMEPLAY_MINE_LIGHT, false},
          Grade{500, 4, GAMEPLAY_MINE_LIGHT, true}, Grade{700, 5, GAMEPLAY_MINE_LIGHT_FINAL, false}}) {
        shaft.SetLevel(grade.level);
        EXPECT_EQ(Shown(*shaft.MineLevel), Frame(GAMEPLAY_MINE_LEVEL, grade.frame)) << grade.level;
        EXPECT_EQ(Shown(*shaft.CorridorBox), Frame(GAMEPLAY_MINE_BOX, grade.frame)) << grade.level;
        EXPECT_EQ(shaft.CandleLevel2->GetNode().IsActiveSelf(), grade.secondLamp) << grade.level;
        const float moved = shaft.CandleLevel1->GetNode().LocalPosition().x - lamp;
        if (grade.frame < 4) {
            EXPECT_FLOAT_EQ(moved, 0) << grade.level;
        }
        if (grade.secondLamp) {
            // The first lamp moves 0.8 to the left when the second one appears.
            EXPECT_FLOAT_EQ(moved, -0.8F);
        }
        const auto frames = Use<Assets>().FindFrames(grade.light);
        // The light is animated, so whichever frame is showing, it must belong to the grade's set.
        EXPECT_EQ(std::ranges::count(frames, Shown(*shaft.CandleLevel1)), 1) << grade.level;
    }
}

TEST_F(CorridorLevelControllerTest, ALevelUpGrantsTheSuperCashOfEveryLevelPassed) {
    Play(OpenMine("\"CorridorLevel\":[98,0]"));
    CorridorLevelController& shaft = Shaft(1);
    // Four levels from 98 lead to 102. The sum is read before the level-up and must not be zero,
    // or the comparison below would prove nothing.
    const double reward = shaft.CorridorModel->SuperCashGainInRange(98, 4);
    ASSERT_GT(reward, 0);
    const double before = Save().SuperCash;
    shaft.LevelUp(4);
    EXPECT_EQ(Save().SuperCash, before + reward);
    EXPECT_EQ(Save().Mines[0]->CorridorLevel[0], 102);
    // New workers are hired within LevelUp itself; no frame runs in between.
    EXPECT_EQ(shaft.CorridorWorkerControllers.Count(), shaft.CorridorModel->NumberOfWorkersStat.Value());
}

// The second level, the other two level signs and the three seats come with the first shaft's progress.
TEST_F(CorridorLevelControllerTest, TheFirstShaftOpensTheRestOfTheMine) {
    Play(OpenMine("\"CorridorLevel\":[1]"));
    Save().CurrentMineUnlocked = 1;  // No idle income brings the second shaft.
    CorridorLevelController& shaft = Shaft(1);
    EXPECT_FALSE(shaft.CorridorManagerController->GetNode().IsActiveSelf());
    shaft.LevelUp(1);
    EXPECT_TRUE(shaft.CorridorManagerController->GetNode().IsActiveSelf());
    // The level goes from 2 to 9 here and still brings no second shaft; the next step, to 10,
    // does.
    shaft.LevelUp(7);
    EXPECT_EQ(std::ssize(Game().MineController->CorridorController->CorridorLevelControllers), 1);
    shaft.LevelUp(1);
    EXPECT_EQ(std::ssize(Game().MineController->CorridorController->CorridorLevelControllers), 2);
}

}  // namespace
}  // namespace vosk
