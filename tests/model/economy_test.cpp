// The economy of a mine on the shipped tables: its stats, prices, milestones and rates.

#include <gtest/gtest.h>

#include <cmath>

#include "model/economy_queries.h"
#include "model/manager_skill_effects.h"
#include "model/mine_model.h"
#include "tables/shipped_tables.h"

namespace vosk {
namespace {

// Runs on the shipped tables through the sandbox's data. A test first prepares the save, then
// calls Mine to build the model from it; the laboratory's strengths may be changed at any time, as
// the stats read them when asked.
class Economy : public ::testing::Test, public tables::Sandbox {
protected:
    /// The laboratory's strengths, in percent.
    SkillBonuses lab;
    // Declared after `lab`, which it hands out: members are built in order and destroyed in
    // reverse, so the strengths outlive their provider.
    engine::Provide<SkillBonuses> providedLab{lab};

    MineSavegame& Save() { return *data.SavegameData.Mines.front(); }

    /// The first mine with `shafts` bought shafts of the given levels.
    MineModel& Mine(std::vector<int> shafts) {
        // The levels have to be in the save before the model is built, because the stations take
        // theirs from it then. Another call replaces the model, and references into the former one
        // are dead from then on.
        Save().CorridorLevel = std::move(shafts);
        model.emplace(0);
        return *model;
    }

    std::optional<MineModel> model;
};

TEST_F(Economy, StatsEndAtTheLevelCap) {
    // One shaft at the cap of 800 and one a single level below it, to see both sides of the limit.
    MineModel& mine = Mine({800, 799});
    const CorridorModel& top = mine.GetCorridorModel(1);
    const CorridorModel& next = mine.GetCorridorModel(2);
    EXPECT_TRUE(top.IsMaxLevel());
    using Stats = std::initializer_list<const AbstractStatValue<double>*>;
    for (const AbstractStatValue<double>* stat :
         Stats{&top.GainPerSecondStat, &top.CapacityStat, &top.WalkingSpeedStat, &top.CompleteDollarPerSecondStat,
               &top.Worker.SecondsOneTurnStat}) {
        EXPECT_TRUE(stat->IsMaxValue());
        // -1 stands for "there is no next level", not for an amount.
        EXPECT_EQ(stat->NextValue(), -1);
        // The two stats left out are derived from others rather than raised by a manager directly;
        // at the cap they report a next bonus of 0 where the others say -1.
        const bool managerBonus = stat != &top.CompleteDollarPerSecondStat && stat != &top.Worker.SecondsOneTurnStat;
        EXPECT_EQ(stat->NextBonusValue(), managerBonus ? -1 : 0);
        EXPECT_EQ(stat->MaxValue(), stat->Value());
        EXPECT_EQ(stat->ValueAtNextLevel(0), stat->Value());
    }
    EXPECT_EQ(top.NumberOfWorkersStat.MaxValue(), top.NumberOfWorkersStat.Value());
    EXPECT_EQ(top.UpgradeCostStat.MaxValue(), 0);
    EXPECT_EQ(top.UpgradeCostStat.NextValue(), -1);

    // Shaft 1's rate divided by its own table gain leaves the factors both shafts share at level
    // 800; shaft 2's table gain then gives the rate expected one level up.
    EXPECT_EQ(
        next.GainPerSecondStat.ValueAtNextLevel(1),
        top.GainPerSecondStat.Value() / 1 * next.Row(800).GainPerSecondPerWorker / top.Row(800).GainPerSecondPerWorker);
    // 799 + 2 is past the cap, so there is no value at all, whereas zero levels simply cost
    // nothing.
    EXPECT_EQ(next.GainPerSecondStat.ValueAtNextLevel(2), -1);
    EXPECT_EQ(next.UpgradeCostStat.ValueAtNextLevel(0), 0);
    // With one level left, the next price and the price of going to the cap are the same: the cost
    // of level 800.
    EXPECT_DOUBLE_EQ(next.UpgradeCostStat.NextValue(), next.Terms(800).Cost);
    EXPECT_DOUBLE_EQ(next.UpgradeCostStat.MaxValue(), next.Terms(800).Cost);
}

// The comparison is exact on purpose: without a manager the value is the base itself, not the base
// times something close to 1.
TEST_F(Economy, WithoutAManagerEffectNothingHasABonus) {
    MineModel& mine = Mine({12});
    const CorridorModel& shaft = mine.GetCorridorModel(1);
    using Stats = std::initializer_list<const AbstractStatValue<double>*>;
    for (const AbstractStatValue<double>* stat : Stats{
             &shaft.GainPerSecondStat, &shaft.CapacityStat, &shaft.WalkingSpeedStat, &shaft.CompleteDollarPerSecondStat,
             &shaft.UpgradeCostStat, &mine.ElevatorModel.TransportingPerSecondStat, &mine.GroundModel.CapacityStat}) {
        EXPECT_FALSE(stat->HasBonusValue());
        EXPECT_EQ(stat->BonusValue(), 0);
        EXPECT_EQ(stat->Value(), stat->ValueWithoutBonus());
    }
    // A new shaft's price is its first level's.
    EXPECT_EQ(mine.GetCorridorModel(3).UpgradeCostStat.Value(), mine.GetCorridorModel(3).Terms(1).Cost);
}

TEST_F(Economy, AGainEffectAndItsSkillMultiplyTheRate) {
    CorridorModel& shaft = Mine({30}).GetCorridorModel(1);
    const double gain = shaft.GainPerSecondStat.Value();
    const double factor = data.ManagerParams.At(21).ValueX;
    // The boost is a percentage on top of the manager's factor. The value splits into base,
    // manager and skill parts: with a factor of 2 it is 2.4 times the gain, made of 1 + 1.2 + 0.2.
    lab.ManagerEffectBoost[ManagerEffect::CorridorWorkerGainMultiplier] = 20;
    shaft.SetBonusContainer(ManagerEffect::CorridorWorkerGainMultiplier, 21);

    const auto& stat = static_cast<const ManagerBonusStatValue&>(shaft.GainPerSecondStat);
    EXPECT_TRUE(stat.HasBonusValue());
    EXPECT_DOUBLE_EQ(stat.Value(), gain * factor * 1.2);
    EXPECT_DOUBLE_EQ(stat.BonusValue(), (factor - 1) * 1.2 * gain);
    EXPECT_DOUBLE_EQ(stat.ManagerSkillEffectBonusValue(), 0.2 * gain);
    EXPECT_EQ(stat.ValueWithoutBonus(), gain);
    // The income follows from the gain, so it carries a bonus although the effect names only the
    // gain; the walking speed does not depend on it and has none.
    EXPECT_TRUE(shaft.CompleteDollarPerSecondStat.HasBonusValue());
    EXPECT_GT(shaft.CompleteDollarPerSecondStat.BonusValue(), 0);
    EXPECT_FALSE(shaft.WalkingSpeedStat.HasBonusValue());

    shaft.ResetBonusContainer();
    // Exactly the old value, which shows that the bonus is applied when read and never written
    // into the base.
    EXPECT_EQ(shaft.GainPerSecondStat.Value(), gain);
}

TEST_F(Economy, ACostReductionAndItsSkillLowerThePriceOfLevelsAndWhatCashBuys) {
    CorridorModel& shaft = Mine({30}).GetCorridorModel(1);
    const double factor = data.ManagerParams.At(27).ValueX;
    ASSERT_LT(factor, 1);
    // Terms(n).Cost is the price of reaching level n, so three levels from 30 are 31, 32 and 33.
    const double three = shaft.Terms(31).Cost + shaft.Terms(32).Cost + shaft.Terms(33).Cost;
    EXPECT_DOUBLE_EQ(shaft.UpgradeCostStat.ValueAtNextLevel(3), three);
    const int before = shaft.GetMaxAffordableNumbersOfLevelsToUpgrade(three);
    EXPECT_EQ(before, 3);

    // For a reduction the boost lowers the price further: with a factor of 0.8 and a boost of 10,
    // a price of 100 becomes 100 * 0.8 * 0.9 = 72.
    lab.ManagerEffectBoost[ManagerEffect::CorridorUpgradeCostReduction] = 10;
    shaft.SetBonusContainer(ManagerEffect::CorridorUpgradeCostReduction, 27);
    EXPECT_DOUBLE_EQ(shaft.UpgradeCostStat.ValueAtNextLevel(3), factor * 0.9 * three);
    // The bonus of a price is negative, as it is money saved.
    EXPECT_DOUBLE_EQ(shaft.UpgradeCostStat.BonusValue(), (factor * shaft.Terms(30).Cost - shaft.Terms(30).Cost) * 0.9);
    EXPECT_TRUE(shaft.UpgradeCostStat.HasBonusValue());
    // The same cash now buys more levels. The two checks below pin the answer from both sides:
    // that many are affordable, one more is not.
    const int levels = shaft.GetMaxAffordableNumbersOfLevelsToUpgrade(three);
    EXPECT_GT(levels, 3);
    EXPECT_LE(shaft.UpgradeCostStat.ValueAtNextLevel(levels), three);
    EXPECT_GT(shaft.UpgradeCostStat.ValueAtNextLevel(levels + 1), three);
}

TEST_F(Economy, ThePriceQuotedForSomeLevelsBuysThemAndAHairLessDoesNot) {
    // Twenty shafts allow the check on a cheap tier without a manager and on a deep one whose
    // prices pass through a factor and a boost, where rounding matters more.
    MineModel& mine = Mine(std::vector(20, 1));
    lab.ManagerEffectBoost[ManagerEffect::CorridorUpgradeCostReduction] = 10;
    mine.GetCorridorModel(20).SetBonusContainer(ManagerEffect::CorridorUpgradeCostReduction, 29);
    for (StationModel* station : std::initializer_list<StationModel*>{
             &mine.GetCorridorModel(1), &mine.GetCorridorModel(20), &mine.ElevatorModel, &mine.GroundModel}) {
        // Writes the level straight into the station, as prices are worked out from it when asked.
        // The loop stops before the cap, so at least one level is left to buy.
        for (station->Level = 1; station->Level < station->MaxLevel(); ++station->Level) {
            for (const int levels : {1, 10, 50}) {
                const double price = station->UpgradeCostStat.ValueAtNextLevel(levels);
                // A negative price means the jump would pass the cap, so there is nothing to
                // compare.
                if (price < 0) continue;
                ASSERT_GE(station->GetMaxAffordableNumbersOfLevelsToUpgrade(price), levels)
                    << station->Level << " + " << levels;
                // nextafter gives the closest double below the price. The quote and the
                // affordability search must therefore round alike; adding up the costs differently
                // in one of them could break this.
                ASSERT_LT(station->GetMaxAffordableNumbersOfLevelsToUpgrade(std::nextafter(price, 0.0)), levels)
                    << station->Level << " + " << levels;
            }
        }
    }
}

TEST_F(Economy, AFasterWalkShortensTheWayAndRaisesTheRate) {
    GroundModel& ground = Mine({1}).GroundModel;
    const double oneWay = ground.Worker.SecondsOneWayStat.Value();
    EXPECT_EQ(oneWay, GroundModel::GroundLength() / ground.Row(1).WorkerWalkingSpeedPerSecond);
    // The halving below holds only for a factor of 2, so a changed table stops the test here.
    ASSERT_EQ(data.ManagerParams.At(0).ValueX, 2);
    ground.SetBonusContainer(ManagerEffect::GroundWalkingSpeedBoost, 0);
    EXPECT_DOUBLE_EQ(ground.Worker.SecondsOneWayStat.Value(), oneWay / 2);
    // The bonus of a duration is negative: a way of 10 seconds would become 5, with a bonus of -5.
    EXPECT_DOUBLE_EQ(ground.Worker.SecondsOneWayStat.BonusValue(), -oneWay / 2);
    EXPECT_TRUE(ground.TransportingPerSecondStat.HasBonusValue());
    EXPECT_FALSE(ground.CapacityStat.HasBonusValue());
}

// The length is 2 at level 1 and grows by 0.01 a level: 2 + 399 * 0.01 = 5.99 at level 400 and
// 9.99 at level 800, whichever shaft it is.
TEST_F(Economy, TheTunnelGrowsWithTheLevelAndNotWithTheTier) {
    MineModel& mine = Mine({1, 400, 800});
    EXPECT_EQ(mine.GetCorridorModel(1).GetFullLengthMined(), 2);
    EXPECT_DOUBLE_EQ(mine.GetCorridorModel(2).GetFullLengthMined(), 5.99);
    EXPECT_DOUBLE_EQ(mine.GetCorridorModel(3).GetFullLengthMined(), 9.99);
    EXPECT_DOUBLE_EQ(mine.GetCorridorModel(1).GetFullLengthMinedAtNextLevel(399), 5.99);
}

TEST_F(Economy, MilestonesAndTheirSuperCash) {
    MineModel& mine = Mine({1, 800});
    CorridorModel& shaft = mine.GetCorridorModel(1);
    const int first = shaft.NextBigUpgradeLevel();
    ASSERT_GT(first, 1);
    // Before the first milestone, level 1 stands in for the last one.
    EXPECT_EQ(shaft.LastBigUpgradeAtLevel(), 1);
    EXPECT_EQ(shaft.NextSuperCashGain(), shaft.Terms(first).SuperCashReward);
    // The range takes a level and a count and starts above that level, so this covers the
    // milestone alone.
    EXPECT_EQ(shaft.SuperCashGainInRange(first - 1, 1), shaft.Terms(first).SuperCashReward);
    EXPECT_EQ(shaft.SuperCashGainInRange(1, 0), 0);
    // A level below zero gives nothing, even though the count reaches into real levels.
    EXPECT_EQ(shaft.SuperCashGainInRange(-1, 5), 0);
    double passed = 0;
    // From level 1, a count of `first` ends at first + 1: with a milestone at 10 it covers levels
    // 2 to 11.
    for (int level = 2; level <= first + 1; ++level) passed += shaft.Terms(level).SuperCashReward;
    EXPECT_EQ(shaft.SuperCashGainInRange(1, first), passed);
    shaft.Level = first;
    // A milestone counts as passed as soon as its level is reached.
    EXPECT_EQ(shaft.LastBigUpgradeAtLevel(), first);

    // With no milestone left the next reward is nothing; a shaft says so with -1, the carriers with 0.
    const CorridorModel& last = mine.GetCorridorModel(2);
    EXPECT_EQ(last.NextBigUpgradeLevel(), -1);
    EXPECT_EQ(last.NextSuperCashGain(), 0);
    EXPECT_EQ(last.LastBigUpgradeAtLevel(), 800);
    mine.ElevatorModel.Level = mine.ElevatorModel.MaxLevel();
    EXPECT_EQ(mine.ElevatorModel.NextBigUpgradeLevel(), 0);
    EXPECT_EQ(mine.ElevatorModel.NextSuperCashGain(), 0);
    EXPECT_EQ(mine.ElevatorModel.SuperCashGainInRange(mine.ElevatorModel.Level, 3), 0);
}

// A price list small enough to check by head: level n costs 10n and the cap is 4, so from level 1
// the steps cost 20, 30 and 40.
class Prices final : public IUpgradable {
public:
    int MaxLevel() const override { return 4; }
    LevelTerms Terms(int level) const override { return {.Cost = 10.0 * level}; }
};

// From level 1, 49 buys one level because two cost 20 + 30 = 50, and no amount of cash buys more
// than three. At half price 25 is exactly 10 + 15. Negative cash, the cap, and levels outside 1 to
// 4 all give 0.
TEST(MaxUpgradeHelper, FindsTheMostLevelsThatTheCashBuys) {
    const Prices prices;
    const MaxUpgradeHelper helper(prices);
    const struct {
        int level;
        double cash;
        double priceFactor;
        int levels;
    } cases[] = {
        {1, 49, 1, 1},   {1, 50, 1, 2}, {1, 90, 1, 3},  {1, 1e9, 1, 3}, {4, 1e9, 1, 0},
        {1, 25, 0.5, 2}, {1, -5, 1, 0}, {5, 1e9, 1, 0}, {0, 1e9, 1, 0}, {2, 29.99, 1, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(helper.GetMaxAffordableNumbersOfLevelsToUpgrade(test.level, test.cash, test.priceFactor), test.levels)
            << test.level << " " << test.cash;
    }
}

TEST_F(Economy, RatesOfTheCarriers) {
    // The figures fit a round trip of 2 * (tiers + 1) / speed plus loading and unloading: 2 + 2 +
    // 2 = 6 seconds here, and 4 + 3 + 3 = 10 seconds for 300 on the next line.
    EXPECT_DOUBLE_EQ(ElevatorModel::TransportRate(0, 1, 100, 50), 100.0 / 6);
    EXPECT_DOUBLE_EQ(ElevatorModel::TransportRate(3, 2, 300, 100), 30);
    // Two ways of 2 seconds, plus 50 / 25 = 2 seconds each for loading and unloading: 50 in 8
    // seconds is 6.25.
    EXPECT_DOUBLE_EQ(GroundWorkerModel::TransportRate(2, 50, 25), 6.25);

    MineModel& mine = Mine({5, 5, 5});
    const ElevatorModel& lift = mine.ElevatorModel;
    EXPECT_EQ(
        mine.ElevatorTotalExtractionCalculator.GetPossibleTotalExtration(),
        ElevatorModel::TransportRate(3, lift.SpeedInTiersPerSecond(1), lift.Capacity(1), lift.LoadingPerSecond(1)));
    const GroundModel& ground = mine.GroundModel;
    // One worker's rate times the number of workers, with the way's length of 10 divided by the
    // walking speed.
    EXPECT_DOUBLE_EQ(mine.GroundTotalExtractionCalculator.GetPossibleTotalExtration(),
                     ground.Row(1).NumberOfWorkers *
                         GroundWorkerModel::TransportRate(10.0 / ground.Row(1).WorkerWalkingSpeedPerSecond,
                                                          ground.Capacity(1), ground.LoadingPerSecond(1)));
    EXPECT_DOUBLE_EQ(mine.GroundTotalExtractionCalculator.GetPossibleTotalExtration(),
                     ground.TransportingPerSecondStat.Value());
}

TEST_F(Economy, IdleCashIsATenthOfTheSlowestManagedStation) {
    // Id 0 is a real manager. Both carriers are staffed in the save before the model is built,
    // leaving the shafts as the only station without one.
    Save().ElevatorCurrentManager = 0;
    Save().ElevatorManagerDictionary.Set(0, std::make_shared<ManagerSavegame>());
    Save().GroundCurrentManager = 0;
    Save().GroundManagerDictionary.Set(0, std::make_shared<ManagerSavegame>());
    MineModel& mine = Mine({40, 20});
    mine.UpdateIdleCash();
    EXPECT_EQ(Save().IdleCash, 0);  // No shaft has a manager.

    mine.GetCorridorModel(2).isManagerActive = true;
    mine.UpdateIdleCash();
    const double shafts = mine.CorridorTotalExtractionCalculator.CorridorGainPerSercond(2, 0);
    // Only managed shafts count towards the total: shaft 1 works by hand and adds nothing, so the
    // sum is shaft 2's rate alone.
    EXPECT_EQ(mine.CorridorTotalExtractionCalculator.GetTotalExtration(), shafts);
    // The slowest station limits the mine: rates of 30, 50 and 40 would give an idle cash of 3.
    EXPECT_DOUBLE_EQ(Save().IdleCash,
                     0.1 * std::min({shafts, mine.ElevatorTotalExtractionCalculator.GetTotalExtration(),
                                     mine.GroundTotalExtractionCalculator.GetTotalExtration()}));
    EXPECT_GT(Save().IdleCash, 0);

    // One unmanaged station is enough to stop all idle income.
    mine.GroundModel.isManagerActive = false;
    mine.UpdateIdleCash();
    EXPECT_EQ(Save().IdleCash, 0);
}

TEST_F(Economy, FriendsPrestigeAndCardsRaiseEveryRate) {
    // Three friends give a factor of 1.15, which is 5 percent each.
    EconomyQueries queries{.friendCount = [] { return 3; }};
    const engine::Provide<EconomyQueries> provided(queries);
    // The mine is addressed by its index, so the ones before it must be in the save too.
    data.SavegameData.Mines.push_back(MineSavegame::Create(1));
    data.SavegameData.Mines.push_back(MineSavegame::Create(2));
    data.SavegameData.Mines.push_back(MineSavegame::Create(3));
    data.SavegameData.Mines[3]->PrestigeCount = 2;
    const MineModel mine(3);
    const double prestige = data.MineFactorsEntityParams.At(3).At(2).Factor;
    EXPECT_DOUBLE_EQ(mine.StatsIncreaseModel.MineTotalFactor(), prestige * 1.15);
    EXPECT_DOUBLE_EQ(mine.StatsIncreaseModel.CorridorTotalFactor(), prestige * 1.15);
    // Built without a mine, the model has no prestige to apply and leaves the friends' factor
    // alone.
    EXPECT_EQ(StatsIncreaseModel{}.GroundTotalFactor(), 1.15);
}

TEST_F(Economy, ShaftModelsAreMadeOnceAndStayPut) {
    MineModel& mine = Mine({3});
    const CorridorModel* first = &mine.GetCorridorModel(1);
    // Asking for a shaft that is not bought makes a model at level 1. It must not move the models
    // made earlier, since callers hold references to them, nor count as an active shaft.
    CorridorModel& beyond = mine.GetCorridorModel(7);
    EXPECT_EQ(&mine.GetCorridorModel(1), first);
    EXPECT_EQ(beyond.Level, 1);
    EXPECT_EQ(first->Level, 3);
    EXPECT_EQ(mine.NumberActiveCorridor(), 1);
    EXPECT_EQ(mine.ElevatorModel.Level, 1);
}

}  // namespace
}  // namespace vosk
