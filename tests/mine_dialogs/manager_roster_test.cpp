/*
 * Checks ManagerRoster on a bare MineSavegame, with no game running. A roster is a view of one
 * area, and of one shaft for corridors: it keeps reading the mine it was given, so the tests move
 * the area's order counter by hand and a roster built earlier follows. That counter picks the next
 * hire and the key it is filed under, while seats are kept per shaft.
 */
#include "mine_dialogs/managers/manager_roster.h"

#include <gtest/gtest.h>

namespace vosk {
namespace {

// Corridor prices grow by 4.5 past the list: 3200 at buy order 4, then 14400 and 64800. The
// discount is in percent, so 50 less 20 is 40.
TEST(ManagerRoster, PricesFollowTheListThenGrowFromItsLastEntry) {
    MineSavegame mine;
    struct Case {
        ManagerArea area;
        int buyOrder;
        double discount;
        double price;
    };
    for (const Case& c : {
             Case{ManagerArea::Corridor, 0, 0, 50},
             Case{ManagerArea::Corridor, 4, 0, 3200},
             Case{ManagerArea::Corridor, 5, 0, 14400},
             Case{ManagerArea::Corridor, 6, 0, 64800},
             Case{ManagerArea::Ground, 5, 0, 800000},
             Case{ManagerArea::Elevator, 5, 0, 800000},
             Case{ManagerArea::Corridor, 0, 20, 40},
         }) {
        EXPECT_DOUBLE_EQ(ManagerRoster(mine, c.area).CalculateManagerCost(c.buyOrder, c.discount), c.price)
            << Index(c.area) << " " << c.buyOrder;
    }
}

TEST(ManagerRoster, HiresFollowTheFixedListThenDrawTheRarityAndTheEffect) {
    MineSavegame mine;
    const ManagerRoster shafts(mine, ManagerArea::Corridor);
    const auto first = shafts.NextManagerSavegame(0, 0);
    EXPECT_EQ(first->ManagerID, 21);
    EXPECT_EQ(first->ManagerName, "Mine Shaft Manager #1");
    EXPECT_EQ(first->BuyOrder, 0);
    EXPECT_EQ(mine.CorridorManagerDictionary.Get(0), first);

    // The eleventh hire is drawn: the first, second or third manager of one of the area's effects.
    mine.CorridorManagerOrder = 10;
    struct Case {
        double rarityDraw, effectDraw;
        int id;
    };
    // An effect with index e owns the three ids from 3e - 3 to 3e - 1, one per rarity; index 8
    // would own 21, 22 and 23.
    const int gain = 3 * Index(ManagerEffect::CorridorWorkerGainMultiplier);
    const int cost = 3 * Index(ManagerEffect::CorridorUpgradeCostReduction);
    // A rarity draw of 0.8 still gives the second manager and 0.81 the third. The counter stays at
    // 10, so each hire here is filed under key 10 again.
    for (const Case& c :
         {Case{0.45, 0, gain - 3}, Case{0.8, 0, gain - 2}, Case{0.81, 0, gain - 1}, Case{1, 0.999, cost - 1}}) {
        EXPECT_EQ(shafts.NextManagerSavegame(c.rarityDraw, c.effectDraw)->ManagerID, c.id) << c.rarityDraw;
    }
    EXPECT_EQ(mine.CorridorManagerDictionary.Get(10)->ManagerName, "Mine Shaft Manager #11");

    mine.GroundManagerOrder = 3;
    EXPECT_EQ(ManagerRoster(mine, ManagerArea::Ground).NextManagerSavegame(0, 0)->ManagerName, "Warehouse Manager #4");
}

TEST(ManagerRoster, EachShaftHasASeatOfItsOwn) {
    MineSavegame mine;
    const ManagerRoster shaft1(mine, ManagerArea::Corridor, 1);
    const ManagerRoster shaft2(mine, ManagerArea::Corridor, 2);
    const auto a = shaft1.NextManagerSavegame(0, 0);
    // Hiring does not advance the counter; without this line the second hire would take the first
    // one's key.
    mine.CorridorManagerOrder = 1;
    const auto b = shaft1.NextManagerSavegame(0, 0);
    mine.CorridorManagerOrder = 2;
    shaft1.NextManagerSavegame(0, 0);

    shaft1.SetAssignManagerSavegame(a);
    shaft2.SetAssignManagerSavegame(b);
    EXPECT_EQ(shaft1.AssignManagerSavegame(), a);
    EXPECT_TRUE(shaft1.IsSeatedElsewhere(*b));
    EXPECT_FALSE(shaft1.IsSeatedElsewhere(*a));
    EXPECT_TRUE(shaft1.IsSeated(*b));
    EXPECT_EQ(shaft1.ActiveManager(), 1);  // Three hired, two seated.

    // A null manager frees the seat by removing the shaft's entry.
    shaft1.SetAssignManagerSavegame(nullptr);
    EXPECT_FALSE(mine.CorridorCurrentManager.Contains(1));
    EXPECT_EQ(shaft1.ActiveManager(), 2);

    // Buy order 0 and manager id 0 are a real manager, not an empty seat.
    const ManagerRoster warehouse(mine, ManagerArea::Ground);
    mine.GroundManagerOrder = 9;
    const auto last = warehouse.NextManagerSavegame(0, 0);
    EXPECT_EQ(last->ManagerID, 0);
    warehouse.SetAssignManagerSavegame(last);
    EXPECT_EQ(warehouse.AssignManagerSavegame(), last);
    EXPECT_EQ(warehouse.ActiveManager(), 1);  // The warehouse counts every card.
}

}  // namespace
}  // namespace vosk
