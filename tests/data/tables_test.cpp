// Reading the tables and filing their rows.

#include <gmock/gmock.h>

#include <map>

#include "data/tables/csv_reader.h"
#include "tables/shipped_tables.h"

namespace vosk {
namespace {

using ::testing::HasSubstr;

/// The shipped tables with some replaced by the given texts, by resource path.
MasterData Import(std::map<std::string, std::string> replaced) {
    // A replacement stands for the whole table, not for rows added to it. A path that is not in
    // the map gets its shipped text, so one replaced table is still checked against the shipped
    // others.
    return MasterData::ImportData([&replaced](const char* path) -> std::optional<std::string> {
        if (const auto found = replaced.find(path); found != replaced.end()) return found->second;
        return tables::ReadShippedTable(path);
    });
}

/// The shipped items, which the other tables name, and then `more`.
std::string Items(const std::string& more) {
    // The first row of `more` begins right where the shipped text ends, so that text has to end
    // with a line break.
    return *tables::ReadShippedTable("Data/Item") + more;
}

TEST(Tables, AMalformedTableIsReportedWithItsFileLineAndColumn) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"# A note.\nCycleCount,ItemID,IsBigReward\n0,1,0\n1,x,0\n", "ItemDailyReward.csv:4:2"},
        {"CycleCount,ItemID,IsBigReward\n0,1,2\n", "ItemDailyReward.csv:2:3"},
        {"CycleCount,ItemID,IsBigReward\n0,1,0\n0,1,1\n", "ItemDailyReward.csv:3:1"},  // The day repeats.
        {"CycleCount,ItemID,IsBigReward\n0,98765,0\n", "ItemDailyReward.csv:2:2"},     // No such item.
        {"CycleCount,ItemID\n0,1\n", "ItemDailyReward.csv:1:"},
        {"CycleCount,ItemID,IsBigReward\n0,1\n", "ItemDailyReward.csv:2:"},
    };
    for (const auto& test : cases) {
        try {
            // Only the rewards are replaced, so their item numbers are looked up among the shipped
            // items: 1 is found, 98765 is not.
            Import({{"Data/ItemDailyReward", test.text}});
            // Reached only when the import returns without throwing. The text of the case tells
            // which one it was.
            ADD_FAILURE() << test.text;
        } catch (const TableError& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.where)) << test.text;
        }
    }
    // A reader that finds no table at all has to end in the same error type as a malformed one.
    EXPECT_THROW(MasterData::ImportData([](const char*) -> std::optional<std::string> { return std::nullopt; }),
                 TableError);
}

TEST(Tables, BoostsAreFiledByWholeMultipleAndDurationAndTheLaterRowWins) {
    // 901 and 902 meet in one place: 2 and 2.9 both count as x2, and both last 3600 seconds, an
    // hour. 902 comes later and takes it. 903 has 300 seconds, which is filed under five minutes.
    const MasterData data = Import({{"Data/Item", Items("901,1,10,3600,2,0,1,0,0,0,0,0,0,0\n"
                                                        "902,1,20,3600,2.9,0,0,0,0,0,0,0,0,0\n"
                                                        "903,1,30,300,1000,0,0,0,0,0,0,0,0,0\n")}});
    const auto& boosts = data.BoostItemDictionary;
    EXPECT_EQ(boosts.At(ItemBoostMultiple::x2).At(ItemBoostDuration::Hour).ItemID, 902);
    EXPECT_EQ(boosts.At(ItemBoostMultiple::x1000).At(ItemBoostDuration::Minutex5).ItemID, 903);
    // Losing its place among the boosts does not take 901 out of the shop's dictionary. 902, with
    // 0 in the seventh column where 901 has 1, is not in it.
    EXPECT_TRUE(data.ShopItemDictionary.Contains(901));
    EXPECT_FALSE(data.ShopItemDictionary.Contains(902));
}

TEST(Tables, ManagersThatAreNeverHiredAreListedButNotOffered) {
    const MasterData data = MasterData::ImportData(tables::ReadShippedTable);
    for (const auto& row : data.ManagerEntity.Params) {
        const auto& offered = data.ManagerByAreaParams.At(row.Area);
        const bool listed =
            std::ranges::any_of(offered, [&](const auto& hire) { return hire.ManagerID == row.ManagerID; });
        // Comparing the two truths checks both directions: a row with a positive ValueX must be
        // offered in its area, and one with zero or less must not be. The lookup by number below
        // has to find either kind.
        EXPECT_EQ(listed, row.ValueX > 0) << row.ManagerID;
        EXPECT_EQ(data.ManagerParams.At(row.ManagerID).ValueX, row.ValueX);
    }
}

TEST(Tables, SkillPointsFillEachContinentsTree) {
    constexpr const char* header =
        "SkillID,ParentId,EffectId,SkillPathID,MaxLevel,MaxSkillPoints,IsMajor,ParamX,ParamY,SkillPoint\n";
    // Skills 1 and 2 share path 0 and skill 3 is on path 2. The grass tree thus holds 10 + 20 = 30
    // points and the sakura tree 5. No row is on the sand path, which gives 0 and not an error.
    const MasterData data = Import({{"Data/Skill", std::string(header) + "1,-1,0,0,1,10,1,0,0,10\n"
                                                                         "2,1,2,0,2,20,0,5 10,0,5 15\n"
                                                                         "3,-1,0,2,1,5,1,0,0,5\n"}});
    EXPECT_EQ(data.MaxSkillPointByContinent(ContinentType::Grass), 30);
    EXPECT_EQ(data.MaxSkillPointByContinent(ContinentType::Sand), 0);
    EXPECT_EQ(data.MaxSkillPointByContinent(ContinentType::Sakura), 5);
    // A field may hold a list parted by spaces: "5 10" becomes two numbers.
    EXPECT_EQ(data.SkillDictionary.At(2).ParamX, (std::vector{5.0, 10.0}));
}

TEST(Tables, ItemsDescribeThemselves) {
    // Each row fills just the columns that its kind of item reads, so every description rests on
    // few values: 1500 is shortened to 1.5K, and 3600 seconds become 1h.
    const MasterData data = Import({{"Data/Item", Items("901,0,0,0,0,0,0,0,1500,0,0,0,0,0\n"
                                                        "902,1,0,3600,2,0,0,0,0,0,0,0,0,0\n"
                                                        "903,4,0,0,0,0,0,0,0,0,5,1,0,0\n"
                                                        "904,5,0,0,0,0,0,0,0,0,0,0,2,1\n"
                                                        "905,2,0,0,0,7200,0,0,0,0,0,0,0,0\n")}});
    const auto describe = [&data](int id) { return data.ItemDictionary.At(id).ItemDescription(); };
    EXPECT_EQ(describe(901), "1.5K Super Cash");
    // The space at the end belongs to the text.
    EXPECT_EQ(describe(902), "x2 Income for 1h ");
    EXPECT_EQ(describe(903), "5 Sand Skill Point");
    EXPECT_EQ(describe(904), "2 Rare Chest");
    // This kind of item has no description, and gives an empty text although its duration column
    // is filled.
    EXPECT_EQ(describe(905), "");
}

TEST(Tables, ALootRowHoldsItsLowerBoundButNotItsUpper) {
    const MasterData data = MasterData::ImportData(tables::ReadShippedTable);
    for (const auto& row : data.CollectiblePartsLootTablesEntity.Params) {
        // A row whose bounds are equal holds no roll at all, not even its lower bound, so the
        // expected value is a comparison and not plain true.
        EXPECT_EQ(row.InRange(row.MinRoll), row.MinRoll < row.MaxRoll);
        EXPECT_FALSE(row.InRange(row.MaxRoll));
    }
}

}  // namespace
}  // namespace vosk
