/*
 * Opens mines with different saved shaft levels and checks which shafts, barrier, rock and
 * elevator depth the scene builds from them, then buys a shaft and follows it from the tap to its
 * appearance. The parameterised test takes each save from a Column, while the purchase test sets
 * up its own. Both read the result from the live controllers and from the save.
 */
#include <vector>

#include "engine/world/sprite_renderer.h"
#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/scenery/tier_mile_stone_controller.h"
#include "mine/scenery/underground_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "shell/game.h"
#include "station_test.h"

namespace vosk {
namespace {

// A level of 0 is a shaft on offer: it counts as shown but not as bought, so [3,0] shows 2 and has
// 1 bought. With [1,1,1,1,1] the barrier stands in place of the next offer.
struct Column {
    const char* levels;  ///< As saved.
    int shown;
    int bought;
    bool barrier;  ///< It stands below the last bought shaft.
};

class CorridorControllerTest : public GameTest, public testing::WithParamInterface<Column> {
protected:
    static CorridorController& Shafts() { return *Game().MineController->CorridorController; }
};

// Each bought shaft brings the next one, or the barrier that follows every fifth, up to thirty.
TEST_P(CorridorControllerTest, UnrollsTheSavedShafts) {
    const Column& column = GetParam();
    Play(OpenMine(std::string("\"CorridorLevel\":") + column.levels));
    EXPECT_EQ(std::ssize(Shafts().CorridorLevelControllers), column.shown);
    EXPECT_EQ(Shafts().NumberActiveCorridor(), column.bought);
    // An empty list gains an entry on opening, for the first shaft on offer.
    EXPECT_EQ(std::ssize(Save().Mines[0]->CorridorLevel), column.shown);
    EXPECT_EQ(Game().MineController->MileStoneLockController->GetNode().IsActiveSelf(), column.barrier);

    // The shaft of the elevator reaches down to the last bought gallery.
    const float bottom = Shafts().EndElevator->GetNode().LocalPosition().y;
    EXPECT_FLOAT_EQ(bottom, mine_layout::ShaftY(column.bought));
    const auto& rocks = Game().MineController->UndergroundController->TierMileStoneRock;
    if (column.bought >= 5) {
        // The first rock shows only while the fifth shaft is the last one; a sixth shaft hides it.
        EXPECT_EQ(rocks.at(0)->GetNode().IsActiveSelf(), column.shown == 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, CorridorControllerTest,
                         testing::Values(Column{"[]", 1, 0, false}, Column{"[3,0]", 2, 1, false},
                                         // Shaft 2 was earned before, whatever shaft 1's level is now.
                                         Column{"[9,5,3,0]", 4, 3, false}, Column{"[1,1,1,1,1]", 5, 5, true},
                                         Column{"[1,1,1,1,1,0]", 6, 5, false},
                                         Column{"[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]", 30, 30,
                                                false}));

// The fixture takes parameters but this test has none, so GetParam must not be called here.
TEST_F(CorridorControllerTest, APaidShaftIsSavedAtOnceAndCountsOnceItShows) {
    Play(OpenMine("\"ElevatorLevel\":1,\"GroundLevel\":1,\"CorridorLevel\":[12,0]"));
    Save().Cash = 1e9;
    Play("tap ButtonNewShaft");
    // The tap turns the saved 0 into 1 at once, while the count of active shafts waits for the new
    // one to appear.
    EXPECT_EQ(Save().Mines[0]->CorridorLevel, (std::vector{12, 1}));
    EXPECT_EQ(Shafts().NumberActiveCorridor(), 1);
    Play("wait 0.6");
    EXPECT_EQ(Shafts().NumberActiveCorridor(), 2);
    EXPECT_EQ(std::ssize(Shafts().CorridorLevelControllers), 3);
}

}  // namespace
}  // namespace vosk
