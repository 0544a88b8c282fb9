/*
 * Checks how chests are filled, which rarity a roll gives, and how many chests the daily gift and
 * the videos bring. `GenerateParts` deals a chest as pairs of card id and part count, and
 * `PartsByRarity` adds these up through the card table so that they can be held against the loot
 * table's guarantees. The random results are judged over thousands of rolls with a margin.
 * `ChestReceivedFromAdDaily` ties the last two tests together: a won video chest raises it and
 * lowers the next chance, and the daily chests set it back to zero.
 */
#include <gmock/gmock.h>

#include <set>

#include "meta/chests/chest_controller.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using enum CollectibleRarity;

class Chests : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static ChestController& Controller() { return *Game().ChestController; }

    /// Parts of each rarity in a chest, as dealt.
    static OrderedMap<CollectibleRarity, int> PartsByRarity(const ChestContents& contents) {
        // Every rarity starts with an entry of zero, so a guarantee can be looked up even when the
        // chest held no such card.
        OrderedMap<CollectibleRarity, int> parts{{Common, 0}, {Rare, 0}, {Epic, 0}, {Legendary, 0}};
        for (const auto& [id, count] : contents) parts.At(Data().CollectiblesDictionary.At(id).RarityID) += count;
        return parts;
    }
};

TEST_F(Chests, EveryChestKeepsItsGuaranteesAndTheEpicChestGivesALegendaryCardOneTimeInTen) {
    constexpr int Rolls = 4000;
    for (const ChestType type : {ChestType::Normal, ChestType::Rare, ChestType::Epic, ChestType::Legendary}) {
        const auto& chest = ChestController::Chest(type);
        int withLegendary = 0;
        for (int roll = 0; roll < Rolls; ++roll) {
            const ChestContents contents = Controller().GenerateParts(type);
            std::set<int> cards;
            int total = 0;
            for (const auto& [id, parts] : contents) {
                // `insert` reports false for an id already in the set, so a card dealt in two
                // separate entries is caught.
                ASSERT_TRUE(cards.insert(id).second) << "card " << id << " dealt twice";
                ASSERT_GE(parts, 1);
                total += parts;
            }
            // The total may go above the chest's number, because a common card for which no part
            // was rolled still gets one.
            ASSERT_GE(total, chest.PartsInChest);
            ASSERT_LE(static_cast<int>(cards.size()), chest.DifferentPartsAmount);
            const auto parts = PartsByRarity(contents);
            for (const auto& [rarity, row] : Data().ChestLootTableDictionary.At(type)) {
                ASSERT_GE(parts.At(rarity), row.MinAmount) << NameOf(type) << " chest, " << NameOf(rarity);
            }
            if (parts.At(Legendary) > 0) ++withLegendary;
        }
        if (type == ChestType::Epic) {
            // Over 4000 rolls a chance of 0.10 has a standard deviation of about 0.005, so the
            // margin is some three of them.
            EXPECT_NEAR(withLegendary / double{Rolls}, 0.10, 0.015);
        } else if (type != ChestType::Legendary) {
            EXPECT_LT(withLegendary / double{Rolls}, 0.05) << NameOf(type);
        }
    }
}

TEST_F(Chests, OnlyTheFirstCommonChestOfAGameHoldsTheTutorialCard) {
    Save().HasOpenTutorialChest = false;
    // Another kind of chest neither gives the tutorial card nor uses up the flag.
    EXPECT_THAT(Controller().GenerateParts(ChestType::Rare), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(Save().HasOpenTutorialChest);

    const ChestContents tutorial = Controller().GenerateParts(ChestType::Normal);
    ASSERT_EQ(tutorial.size(), 1U);
    const auto& card = Data().CollectiblesDictionary.At(tutorial[0].first);
    EXPECT_EQ(card.CollectibleType, ManagerArea::Elevator);
    EXPECT_EQ(card.RarityID, Rare);
    EXPECT_EQ(card.Variant, 0);
    EXPECT_EQ(tutorial[0].second, 1);
    EXPECT_TRUE(Save().HasOpenTutorialChest);
    // The flag is set by now, so the next common chest is dealt in the ordinary way, with more
    // than the one card.
    EXPECT_NE(Controller().GenerateParts(ChestType::Normal).size(), 1U);
}

TEST_F(Chests, ARollBelongsToTheFirstRowWhoseHalfOpenRangeHoldsIt) {
    const auto& rows = Data().ChestLootTableDictionary.At(ChestType::Rare);
    // `MinRoll` belongs to its row and `MaxRoll` already to the next one, so both edges of the
    // rare row are tried. A roll of 10000 lies in no row and comes out as common.
    const struct {
        int roll;
        CollectibleRarity rarity;
    } cases[] = {
        {0, Common},
        {rows.At(Rare).MinRoll - 1, Common},
        {rows.At(Rare).MinRoll, Rare},
        {rows.At(Rare).MaxRoll, Epic},
        {9999, Legendary},
        {10000, Common},
    };
    for (const auto& [roll, rarity] : cases) {
        EXPECT_EQ(ChestController::GetRarityFromLootChances(roll, ChestType::Rare), rarity) << roll;
    }
}

TEST_F(Chests, GuaranteesDecideHowManyCardsThePartsAreSpreadOver) {
    // The cases below overwrite the shared tables, so each one ends by putting this copy back. The
    // loop uses only `EXPECT`, as an `ASSERT` would leave on a failure before the tables are
    // restored.
    const MasterData original = Data();
    const auto cards = [](const ChestContents& contents, CollectibleRarity rarity) {
        return std::ranges::count_if(contents, [&](const auto& pair) {
            return Data().CollectiblesDictionary.At(pair.first).RarityID == rarity;
        });
    };
    // The number of cards depends on the kind of chest as well as on the guarantee: 10 epic parts
    // fill two cards in a legendary chest, while 12 fill only one in an epic chest. Common cards
    // take the places that are left: with 95 rare parts on 9 cards and 11 places, two are common.
    const struct {
        ChestType chest;
        int rolled, rare, epic, different;
        long commonCards, rareCards, epicCards;
    } cases[] = {
        {ChestType::Rare, 0, 25, 0, 4, 1, 3, 0},   // A common card that no part was rolled for still gets one.
        {ChestType::Rare, 10, 25, 0, 3, 0, 3, 0},  // No room for commons: the rolled ones are not given.
        {ChestType::Rare, 0, 81, 0, 9, 0, 9, 0},      {ChestType::Rare, 0, 95, 0, 11, 2, 9, 0},
        {ChestType::Legendary, 0, 0, 10, 3, 1, 0, 2}, {ChestType::Legendary, 0, 0, 9, 3, 2, 0, 1},
        {ChestType::Epic, 0, 0, 12, 3, 2, 0, 1},
    };
    for (const auto& c : cases) {
        auto& chest = Data().ChestDictionary.At(c.chest);
        auto& rows = Data().ChestLootTableDictionary.At(c.chest);
        // Parts beyond the guarantees are rolled for. In the first case 0 + 25 + 0 leaves none to
        // roll, in the second 10 + 25 + 0 leaves ten.
        chest.PartsInChest = c.rolled + c.rare + c.epic;
        chest.DifferentPartsAmount = c.different;
        // Clears the table's own guarantees, so that only those of the case count.
        for (auto& [rarity, row] : rows) row.MinAmount = 0;
        rows.At(Rare).MinAmount = c.rare;
        rows.At(Epic).MinAmount = c.epic;
        // The rolled parts are all common.
        rows.At(Common).MaxRoll = CollectiblePartsLootTablesEntity::RollRange;

        const ChestContents contents = Controller().GenerateParts(c.chest);
        EXPECT_EQ(cards(contents, Common), c.commonCards) << c.rare << " rare, " << c.epic << " epic";
        EXPECT_EQ(cards(contents, Rare), c.rareCards) << c.rare << " rare";
        EXPECT_EQ(cards(contents, Epic), c.epicCards) << c.epic << " epic";
        EXPECT_EQ(PartsByRarity(contents).At(Rare), c.rare);
        static_cast<MasterData&>(Data()) = original;
    }
}

TEST_F(Chests, DailyChestsCountTheMidnightsSinceTheLastUpToFive) {
    Save().UnlockedWorkshop = false;
    Save().ChestReceiveLastTime = 0;
    EXPECT_TRUE(ChestController::GenerateDailyChest().IsEmpty());
    EXPECT_EQ(Save().ChestReceiveLastTime, 0);

    // Asking also takes the chests: the call moves the time stamp, so a second one on the same day
    // gives nothing.
    const auto due = [] {
        int total = 0;
        for (const auto& [type, count] : ChestController::GenerateDailyChest()) total += count;
        return total;
    };
    Save().UnlockedWorkshop = true;
    Save().ChestReceivedFromAdDaily = 2;
    // A stamp of zero counts as one day due, not as all the days since then.
    EXPECT_EQ(due(), 1);
    EXPECT_EQ(Save().ChestReceivedFromAdDaily, 0);
    EXPECT_EQ(due(), 0);

    const Ticks stamp = Save().ChestReceiveLastTime;
    Play("clock -172800");
    EXPECT_EQ(due(), 0);
    // The stamp must not follow a clock that is set back, or the same days would pay again once it
    // is put right.
    EXPECT_EQ(Save().ChestReceiveLastTime, stamp);
    // The first step undoes the setback and the second goes on seven days, of which five are paid.
    Play("clock 172800\n clock 604800");
    EXPECT_EQ(due(), 5);
}

TEST_F(Chests, AVideoWinsAChestLessOftenTheMoreItHasWonSinceTheDailyChests) {
    constexpr int Videos = 4000;
    for (const auto& [won, chance] : {std::pair{0, 0.5}, {1, 0.35}, {2, 0.2}, {7, 0.2}}) {
        int chests = 0;
        for (int video = 0; video < Videos; ++video) {
            // A win raises this count and so lowers the next chance, so it is put back before each
            // video.
            Save().ChestReceivedFromAdDaily = won;
            const int before = Controller().ChestCount();
            Controller().GenerateWatchAdChest();
            chests += Controller().ChestCount() - before;
            ASSERT_EQ(Save().ChestReceivedFromAdDaily, won + (Controller().ChestCount() - before));
        }
        EXPECT_NEAR(chests / double{Videos}, chance, 0.03) << won << " won before";
    }
    Save().UnlockedWorkshop = false;
    const int before = Controller().ChestCount();
    // Even at the lowest chance of 0.2, fifty videos would all lose only about once in 70,000
    // runs, so a win here would show.
    for (int video = 0; video < 50; ++video) Controller().GenerateWatchAdChest();
    EXPECT_EQ(Controller().ChestCount(), before);
}

}  // namespace
}  // namespace vosk
