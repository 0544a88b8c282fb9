// What the game takes for granted about its tables.

#include "tables/shipped_tables.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "data/constants/iap_package_id.h"
#include "data/constants/time.h"
#include "data/data_utils.h"
#include "data/text/number_formatter.h"
#include "model/mine_model.h"

namespace vosk {
namespace {

using ::testing::AnyOf;
using ::testing::AnyOfArray;
using ::testing::Contains;

/// Beyond it the last suffix no longer keeps an amount short.
constexpr double LargestAmount = 1e249;
// Works out to 0.05 seconds. Every level must stay strictly above it, even with the strongest
// manager factor and all matching skills applied.
constexpr double ShortestPhase = 3.0 / 60;  // Seconds, under the strongest manager.
constexpr int MostWorkers = 6;

class ShippedTables : public ::testing::Test, public tables::Sandbox {
protected:
    ItemType TypeOf(int itemID) const { return data.ItemDictionary.At(itemID).ItemType; }

    /// The strongest factor of an effect, with every skill that adds to it.
    double Strongest(ManagerEffect effect) const {
        // Adds up the last ParamX entry, the highest level's value, of each skill aimed at this
        // effect. Skills of every continent count, so the sum is an upper bound.
        double percent = 0;
        for (const auto& skill : data.SkillEntity.Params) {
            if (skill.EffectId == SkillType::ManagerEffect && skill.ParamY == Index(effect))
                percent += skill.ParamX.back();
        }
        // Picks the highest of three rarities through the ID formula that the Managers test
        // checks: effect 2 gives 3 * 2 - 1 = 5, which is 3 * (2 - 1) + 3 - 1. The summed
        // percentage scales that factor, so 50 percent multiplies it by 1.5.
        return data.ManagerParams.At(3 * Index(effect) - 1).ValueX * (1 + percent / 100);
    }

    /// Walks up all levels. `stats` must be above 0 and never fall; `shortestPhase` is asked at each level.
    static void CheckLevels(StationModel& station, std::initializer_list<const AbstractStatValue<double>*> stats,
                            const AbstractStatValue<int>* workers, const std::function<double()>& shortestPhase) {
        EXPECT_TRUE(station.Terms(station.MaxLevel()).BigUpdate);
        EXPECT_LT(station.UpgradeCostStat.MaxValue(), LargestAmount);
        // Value() is read before the loop touches Level, so the station has to arrive in its
        // starting state with a single worker. A null `workers` skips the check, as for the lift.
        EXPECT_TRUE(!workers || (workers->Value() == 1 && workers->MaxValue() <= MostWorkers));
        // The station's own Level is the loop variable, so every stat read in the body belongs to
        // the current level. Afterwards Level stands one past the maximum; a caller that needs
        // starting values must read them first.
        for (station.Level = 1; station.Level <= station.MaxLevel(); ++station.Level) {
            const LevelTerms terms = station.Terms(station.Level);
            const bool last = station.IsMaxLevel();
            ASSERT_GT(terms.Cost, 0) << station.Level;
            // A reward must be a whole number on a big update and exactly 0 on any other level:
            // 2.0 passes on a big update, 2.5 does not.
            ASSERT_EQ(terms.SuperCashReward, terms.BigUpdate ? std::floor(terms.SuperCashReward) : 0) << station.Level;
            // `last` comes first so that NextValue() is not asked for at the final level, which
            // has no successor. A failing ASSERT leaves only this helper; the calling test goes on
            // with its next station.
            ASSERT_TRUE(last || !workers || workers->NextValue() >= workers->Value()) << station.Level;
            ASSERT_GT(shortestPhase(), ShortestPhase) << station.Level;
            for (const auto* stat : stats) {
                ASSERT_TRUE(stat->Value() > 0 && stat->Value() < LargestAmount) << station.Level;
                ASSERT_TRUE(last || stat->NextValue() >= stat->Value()) << station.Level;
            }
        }
    }
};

TEST_F(ShippedTables, Mines) {
    ASSERT_EQ(data.MineFactorsEntityParams.Count(), MinesPerContinent);
    // Starts below zero so that a first mine costing 0 still passes the strict comparison.
    double price = -1;
    for (int index = 0; index < MinesPerContinent; ++index) {
        const auto& rows = data.MineFactorsEntityParams.At(index);
        EXPECT_GE(rows.Count(), 6);
        // Starts at 1 because each row is compared with the one before it. Row 0 needs no bound of
        // its own: its cost lies below that of row 1, which is held under LargestAmount.
        for (int count = 1; count < rows.Count(); ++count) {
            EXPECT_GT(rows.At(count).Factor, rows.At(count - 1).Factor);
            EXPECT_GT(rows.At(count).Cost, rows.At(count - 1).Cost);
            EXPECT_LT(rows.At(count).Cost, LargestAmount);
        }
        EXPECT_GT(rows.At(0).Cost, price);
        price = rows.At(0).Cost;
    }
    EXPECT_EQ(data.MineFactorsEntityParams.At(1).At(0).Cost, 7.68e19) << "a loading tip names this price";
    // `price` now holds the last mine's first cost. As those costs rise from mine to mine, it is
    // the highest of them, so the continent's price exceeds them all.
    EXPECT_LT(price, MISC_PARAMS::PRICE_CONTINENT_SAND);
}

TEST_F(ShippedTables, Stations) {
    using enum ManagerEffect;
    MineModel mine(0);
    const CorridorModel& first = mine.GetCorridorModel(1);
    // Has to run before CheckLevels walks this shaft, since that changes its level. The starting
    // cash must pay for the first upgrade but not for the second as well: with cash 10 and costs
    // 10 and 12, 0 is left, which is below 12.
    const double left = SavegameData::StartingCash - first.UpgradeCostStat.Value();
    EXPECT_GE(left, 0);
    EXPECT_LT(left, first.UpgradeCostStat.NextValue());
    EXPECT_LT(first.UpgradeCostStat.NextValue(), 25);

    for (int tier = 1; tier <= MISC_PARAMS::CORRIDOR_MAX_TIER; ++tier) {
        SCOPED_TRACE(tier);
        CorridorModel& shaft = mine.GetCorridorModel(tier);
        CheckLevels(
            shaft,
            {&shaft.CapacityStat, &shaft.GainPerSecondStat, &shaft.WalkingSpeedStat,
             &shaft.CompleteDollarPerSecondStat},
            &shaft.NumberOfWorkersStat, [&] {
                // The lambda captures by reference, so each call sees the shaft at the level
                // CheckLevels has just set. Walking and filling are sped up by different manager
                // effects; each time is divided by its own factor and the shorter one counts.
                return std::min(
                    shaft.Worker.SecondsOneWayStat.Value() / Strongest(CorridorWorkerWalkingSpeedMultiplier),
                    shaft.Worker.SecondsTillCapacityReachedStat.Value() / Strongest(CorridorWorkerGainMultiplier));
            });
    }

    ElevatorModel& lift = mine.ElevatorModel;
    CheckLevels(lift,
                {&lift.CapacityStat, &lift.LoadingPerSecondStat, &lift.SpeedStat, &lift.TransportingPerSecondStat},
                nullptr, [&] {
                    // Speed is in tiers per second, so its inverse is the time for one tier: 2
                    // tiers per second under a factor of 5 gives 1 / 2 / 5 = 0.1 seconds, above
                    // the limit. Capacity over loading rate gives the loading time in the same
                    // way.
                    return std::min(1 / lift.SpeedStat.Value() / Strongest(ElevatorTiersPerSecondsMultiplier),
                                    lift.CapacityStat.Value() / lift.LoadingPerSecondStat.Value() /
                                        Strongest(ElevatorLoadingSpeedPerSecondMultiplier));
                });

    GroundModel& ground = mine.GroundModel;
    CheckLevels(ground,
                {&ground.CapacityStat, &ground.LoadingPerSecondStat, &ground.WalkingSpeedStat,
                 &ground.TransportingPerSecondStat},
                &ground.NumberOfWorkersStat, [&] {
                    return std::min(ground.Worker.SecondsOneWayStat.Value() / Strongest(GroundWalkingSpeedBoost),
                                    ground.CapacityStat.Value() / ground.LoadingPerSecondStat.Value() /
                                        Strongest(GroundLoadingSpeedPerSecondMultiplier));
                });
}

TEST_F(ShippedTables, Managers) {
    // Three rarities for each of 16 effects.
    ASSERT_EQ(data.ManagerEntity.Params.size(), 48U);
    for (int position = 0; const auto& row : data.ManagerEntity.Params) {
        SCOPED_TRACE(position);
        // The increment sits here, ahead of the `continue` below, so that rows without an area
        // still advance the position.
        EXPECT_EQ(row.ManagerID, position++);
        // IDs run through the rarities of one effect before moving to the next: effect 2 with
        // rarity 3 gives 3 * 1 + 3 - 1 = 5. Strongest() relies on this order, so rows cannot be
        // rearranged freely.
        EXPECT_EQ(row.ManagerID, 3 * (Index(row.EffectID) - 1) + Index(row.RarityID) - 1);
        EXPECT_EQ(row.Area, data.ManagerEffectParams.At(row.EffectID).Area);
        EXPECT_TRUE(row.ActiveTime > 0 && row.Cooldown > 0);
        const int area = DataUtils::GetManagerArea(row.EffectID);
        // Effects without an area carry no factor, and the checks below do not apply to them.
        if (area == 0) {
            EXPECT_EQ(row.ValueX, 0);
            continue;
        }
        EXPECT_EQ(Index(row.Area), area);
        const bool reduces = DataUtils::GetManagerEffect(row.EffectID) == DataUtils::ManageEffectSprite::Cost;
        // A cost factor must shrink its amount without reaching 0, so 0.5 passes; any other factor
        // must enlarge its amount, so exactly 1 fails.
        EXPECT_TRUE(reduces ? row.ValueX > 0 && row.ValueX < 1 : row.ValueX > 1);
    }
}

TEST_F(ShippedTables, Items) {
    using enum ItemBoostMultiple;
    using enum ItemBoostDuration;
    EXPECT_EQ(TypeOf(ItemsEntity::SuperCashID), ItemType::AddSuperCash);
    EXPECT_EQ(data.ShopItemDictionary.begin()->first, data.BoostItemDictionary.At(x2).At(Hour).ItemID)
        << "the shop's tutorial points at it";
    for (const auto& [multiple, duration] : {std::pair{x2, Hourx12},
                                             {x2, Day},
                                             {x4, Hourx12},
                                             {x10, Hour},
                                             {x20, Hour},
                                             {x50, Minutex5},
                                             {x100, Minutex5}}) {
        EXPECT_TRUE(data.BoostItemDictionary.At(multiple).Contains(duration));
    }

    std::set<std::int64_t> instantTimes;
    for (const auto& [id, item] : data.ItemDictionary) {
        SCOPED_TRACE(id);
        if (item.CanBeBoughtInItemShop) {
            EXPECT_THAT(item.ItemType, AnyOf(ItemType::IncomeFactor, ItemType::InstantCash));
            EXPECT_GT(item.SuperCashCost, 0);
        }
        if (item.ItemType == ItemType::IncomeFactor) {
            EXPECT_THAT(item.CompleteIncomeIncreaseFactor, AnyOf(2, 4, 10, 20, 50, 100, 1000));
            EXPECT_THAT(item.BoostDuration(), AnyOf(Minutex5, Hour, Hourx12, Day, Week, Weekx2));
            // Looking up the item's own multiple and duration must lead back to its ID. Two boosts
            // sharing both would fail here, as the slot can name only one of them.
            EXPECT_EQ(data.BoostItemDictionary.At(item.BoostMultiple()).At(item.BoostDuration()).ItemID, id);
        } else if (item.ItemType == ItemType::InstantCash) {
            // insert() reports false for a time already in the set, so no two instant cash items
            // may cover the same span.
            EXPECT_TRUE(instantTimes.insert(item.InstantCashTime).second);
            EXPECT_EQ(std::ranges::count(NumberFormatter::FormatTimeString(item.InstantCashTime), ' '), 1);
        }
    }
    EXPECT_THAT(instantTimes, Contains(::testing::Ge(2 * TIME::DAY)));
    for (const auto& [type, chest] : data.ChestDictionary) EXPECT_EQ(data.ChestItemDictionary.At(type).ChestNumber, 1);
    for (const ContinentType continent : AllContinents)
        EXPECT_EQ(data.SkillPointItemDictionary.At(continent).SkillPointAmount, 1);
}

TEST_F(ShippedTables, DailyRewards) {
    ASSERT_GE(data.DailyRewardList.Count(), 7);
    for (int day = 0; const auto& row : data.DailyRewardEntity.Params) {
        // Every seventh row is big: rows 6, 13 and 20, counted from 0. The check must precede the
        // next line, which advances `day`.
        EXPECT_EQ(row.IsBigReward, day % 7 == 6);
        EXPECT_EQ(row.CycleCount, day++);
        EXPECT_THAT(Index(TypeOf(row.ItemID)), AnyOf(0, 1, 4, 5));
    }
}

TEST_F(ShippedTables, Offers) {
    using namespace IAP_PACKAGE_ID;
    // The two lists below name 8 and 7 products, which together account for this count. A new
    // package therefore needs a new count and a place in one of the lists.
    EXPECT_EQ(data.IAPPackageDictionary.Count(), 15);
    for (const char* product : {STARTER_1, SMALL_SKILL_POINT, HAPPY_SUNDAY, INVESTMENT_PACKAGE, POWER_PACKAGE,
                                SUPER_POWER_PACKAGE, SMALL_CHEST_PACKAGE, BIG_CHEST_PACKAGE}) {
        EXPECT_TRUE(data.IAPPackageDictionary.Contains(product)) << product;
    }
    for (const char* product : {GOLD_1, RUBY_1, SAND_1, SAKURA_1, EPIC_CHEST, LEGEND_CHEST, BIG_SKILL_POINT}) {
        const auto& sale = data.IAPPackageDictionary.At(product);
        EXPECT_GT(sale.SaleDuration, 0) << product;
        // A repeating sale must pause for longer than it runs: a duration of 3 needs an interval
        // above 6.
        EXPECT_TRUE(sale.SaleOneTimeOnly || sale.SaleInterval > 2 * sale.SaleDuration) << product;
    }
    for (const auto& [product, offer] : data.IAPPackageDictionary) {
        EXPECT_GT(offer.IAPCost, 0) << product;
        for (const auto& [id, count] : offer.ItemList) {
            EXPECT_THAT(Index(TypeOf(id)), AnyOf(1, 2, 4, 5)) << product;
            EXPECT_GT(count, 0) << product;
        }
    }
}

TEST_F(ShippedTables, Skills) {
    using enum SkillType;
    std::map<ContinentType, std::multiset<SkillType>> kinds;
    // Keyed by kind and ParamY, so only percentages that hit the same target are added. The
    // continent is not part of the key, so skills of all continents add up.
    std::map<std::pair<SkillType, int>, double> reductions;
    std::set<int> seen;
    for (const auto& [id, skill] : data.SkillDictionary) {
        SCOPED_TRACE(id);
        kinds[skill.SkillPathID].insert(skill.EffectId);
        if (skill.EffectId == Root) {
            EXPECT_EQ(skill.ParentId, SkillEntity::NoParent);
        } else {
            // An ID enters `seen` only after its own checks, so a skill that names itself or a
            // later skill as its parent fails.
            ASSERT_TRUE(seen.contains(skill.ParentId)) << "parents come first, so there is no cycle";
            EXPECT_EQ(data.SkillDictionary.At(skill.ParentId).SkillPathID, skill.SkillPathID);
        }
        seen.insert(id);
        ASSERT_GT(skill.MaxLevel, 0);
        // Together with the assertion above, this guarantees that ParamX has an entry before
        // back() is called further down.
        ASSERT_EQ(std::ssize(skill.ParamX), skill.MaxLevel);
        EXPECT_EQ(std::ssize(skill.SkillPoint), skill.MaxLevel);
        EXPECT_EQ(std::reduce(skill.SkillPoint.begin(), skill.SkillPoint.end()), skill.MaxSkillPoints);

        bool reduces =
            std::set{RegionUnlockCost, RegionUnlockDuration, PrestigeUpgradeCost, ManagerCooldown, ManagerCost}
                .contains(skill.EffectId);
        if (skill.EffectId == SingleMineSkillNode) {
            // Integer division turns a mine's index into its continent's: if a continent had 5
            // mines, mine 7 would give 7 / 5 = 1.
            EXPECT_EQ(skill.ParamY / MinesPerContinent, Index(skill.SkillPathID));
        } else if (skill.EffectId == ManagerEffect) {
            // The namespace is spelled out because `using enum SkillType` makes the bare name
            // ManagerEffect an enumerator here.
            const vosk::ManagerEffect effect{skill.ParamY};
            EXPECT_NE(DataUtils::GetManagerArea(effect), 0);
            // For manager effects the direction depends on the effect, not on the skill's kind, so
            // this overrides the set lookup above.
            reduces = DataUtils::GetManagerEffect(effect) == DataUtils::ManageEffectSprite::Cost;
        } else if (skill.EffectId == ManagerEffectDuration || skill.EffectId == ManagerCooldown) {
            EXPECT_THAT(ManagerArea{skill.ParamY}, AnyOfArray(AllAreas));
        } else {
            EXPECT_EQ(skill.ParamY, 0);
        }
        if (reduces) reductions[{skill.EffectId, skill.ParamY}] += skill.ParamX.back();
    }
    // Reductions of 60 and 30 percent leave 10 percent and pass; 60 and 40 would leave nothing and
    // fail.
    for (const auto& [target, percent] : reductions) EXPECT_LT(percent, 100) << NameOf(target.first);
    for (const ContinentType continent : AllContinents) {
        // A continent without skills gets an empty multiset from operator[], which fails here.
        EXPECT_GE(kinds[continent].size(), 12U);
        EXPECT_EQ(kinds[continent].count(Root), 1U);
        for (int kind = Index(SingleMineSkillNode); kind <= Index(ManagerCost); ++kind)
            EXPECT_THAT(kinds[continent], Contains(SkillType{kind}));
    }
}

TEST_F(ShippedTables, Cards) {
    // Both arrays are indexed by the last digit of a card's ID, while the tens select the area.
    // Card 17 belongs to the second area and has rarity 2 and variant 0. Variants start again at 0
    // for each rarity.
    constexpr std::array rarities{0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
    constexpr std::array variants{0, 1, 2, 3, 0, 1, 2, 0, 1, 0};
    ASSERT_EQ(data.CollectiblesDictionary.Count(), 30);
    for (const auto& [id, card] : data.CollectiblesDictionary) {
        SCOPED_TRACE(id);
        EXPECT_EQ(card.CollectibleType, AllAreas.at(id / 10));
        EXPECT_EQ(Index(card.RarityID), rarities[id % 10]);
        EXPECT_EQ(card.Variant, variants[id % 10]);
        EXPECT_NE(card.SecondaryEffectId, CollectibleSecondaryEffect::MineIncome);
        EXPECT_THAT(ContinentType{card.SecondaryEffectTargetId}, AnyOfArray(AllContinents));
        const auto& levels = data.CollectibleLevelsDictionary.At(id);
        EXPECT_EQ(levels.At(1).PartsRequired, 1);
        // Holds in both directions: a starter card has a factor of exactly 1 at level 1, and any
        // other card must differ from 1.
        EXPECT_EQ(levels.At(1).ProductionFactor == 1, card.IsStarter());
        for (int level = 2; level <= card.MaxLevel; ++level) {
            EXPECT_GT(levels.At(level).ProductionFactor, levels.At(level - 1).ProductionFactor);
            EXPECT_GT(levels.At(level).PartsRequired, 0);
        }
    }
}

TEST_F(ShippedTables, Chests) {
    using enum CollectibleRarity;
    constexpr int RollRange = CollectiblePartsLootTablesEntity::RollRange;
    ASSERT_EQ(data.ChestDictionary.Count(), 4);
    for (const auto& [type, chest] : data.ChestDictionary) {
        SCOPED_TRACE(NameOf(type));
        const auto& loot = data.ChestLootTableDictionary.At(type);
        int nextRoll = 0;
        // Becomes the number of parts left to chance once each rarity's guaranteed minimum is
        // taken off: 20 parts with minimums of 4 and 1 leave 15 rolls.
        int rolls = chest.PartsInChest;
        for (const auto& [rarity, row] : loot) {
            // Each range starts where the previous one ended, so MaxRoll is exclusive. With the
            // check after the loop, the ranges cover 0 up to RollRange without gap or overlap. An
            // empty range is allowed.
            EXPECT_EQ(row.MinRoll, nextRoll);
            EXPECT_GE(row.MaxRoll, row.MinRoll);
            nextRoll = row.MaxRoll;
            rolls -= row.MinAmount;
        }
        EXPECT_EQ(nextRoll, RollRange);
        EXPECT_GE(rolls, 0);

        // Ten rare parts make a card; the epic ones make one, or two in a legendary chest; the legendary ones make one.
        const int mostRarerCards =
            (loot.At(Rare).MinAmount + rolls + 9) / 10 + (type == ChestType::Legendary ? 2 : 1) + 1;
        // Assumes the worst case, in which every free roll turns out rare; adding 9 before
        // dividing by 10 rounds up. With 4 guaranteed rare parts and 15 rolls, (4 + 15 + 9) / 10
        // is 2, plus 1 and 1 makes 4, so a chest that is not legendary needs at least 5 different
        // cards.
        EXPECT_GT(chest.DifferentPartsAmount, mostRarerCards);
        EXPECT_LE(chest.DifferentPartsAmount, 12);

        if (type != ChestType::Epic) continue;
        // The conversion to double keeps this from being an integer division, which would give 0
        // for any share below the full range.
        const double chancePerRoll = (loot.At(Legendary).MaxRoll - loot.At(Legendary).MinRoll) / double{RollRange};
        EXPECT_EQ(loot.At(Legendary).MinAmount, 0);
        // The chance of at least one legendary part is one minus the chance that every roll
        // misses. At 0.0105 per roll, 10 rolls give about 0.1002 and pass; at 0.01 they give about
        // 0.0956 and fail. Changing the part count, a minimum or the range shifts the result.
        EXPECT_NEAR(1 - std::pow(1 - chancePerRoll, rolls), 0.10, 0.001) << "the shop promises 10 %";
    }
}

TEST_F(ShippedTables, Expeditions) {
    for (int rarity = 0; rarity <= Index(ExpeditionRarity::Legendary); ++rarity) {
        const auto& row = data.ExpeditionDictionary.At(ExpeditionRarity{rarity});
        // Even the shortest expedition must outlast the boost cooldown.
        EXPECT_GT(row.DurationMin, MISC_PARAMS::EXPEDITION_BOOST_COOLDOWN);
        EXPECT_GE(row.DurationMax, row.DurationMin);
        EXPECT_GE(row.SuperCashMax, row.SuperCashMin);
        EXPECT_GE(std::ssize(row.Items), row.NumberItem);
        // A set drops duplicates, so equal sizes mean no item is listed twice. With the check
        // above, there are at least NumberItem different items to choose from.
        EXPECT_EQ(std::set(row.Items.begin(), row.Items.end()).size(), row.Items.size());
        for (const int id : row.Items) EXPECT_THAT(TypeOf(id), AnyOf(ItemType::IncomeFactor, ItemType::InstantCash));
    }
}

}  // namespace
}  // namespace vosk
