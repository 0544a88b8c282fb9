// The saved game: its stored form, its repair and its persistence.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data/constants/player_pef.h"
#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "tables/shipped_tables.h"

namespace vosk {
namespace {

constexpr auto npos = std::string::npos;

template <class Key, class Value>
std::vector<Key> KeysOf(const OrderedMap<Key, Value>& map) {
    std::vector<Key> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(SaveJson, AFreshGameIsStoredFieldByFieldInTheDeclaredOrder) {
    const std::string text = ToJson(SavegameData{});
    EXPECT_TRUE(text.starts_with(R"({"UseCutScene":false,"SavegameVersion":0,"LastLoginTime":0,"CurrentMine":0,)"))
        << text;
    EXPECT_NE(text.find(R"("Cash":10,"SandCash":10,"SakuraCash":10,"SuperCash":0,)"), npos);
    EXPECT_NE(text.find(R"("UnlockedExpedition":false,"Mines":null,"Inventory":{},)"), npos);
    EXPECT_TRUE(text.ends_with(R"("ExpeditionChooseList":null,"CurrentExpedition":null,"LatestSeenTime":0})")) << text;

    EXPECT_EQ(ToJson(SettingData{}), R"({"HasLikeFanpage":false,"Sound":true,"Music":true,"Notification":true})");
}

/// The keys appear in `text` in this order.
::testing::AssertionResult InOrder(const std::string& text, std::initializer_list<const char*> keys) {
    std::size_t at = 0;
    for (const char* key : keys) {
        at = text.find('"' + std::string(key) + "\":", at);
        if (at == npos) return ::testing::AssertionFailure() << key << " is missing or out of order in " << text;
    }
    return ::testing::AssertionSuccess();
}

TEST(SaveJson, NestedRecordsAreStoredFieldByFieldInTheDeclaredOrder) {
    SavegameData save;
    auto mine = MineSavegame::Create(0);
    mine->CorridorManagerDictionary.Set(0, std::make_shared<ManagerSavegame>());
    save.Mines.push_back(mine);
    save.CollectibleSavegames.Set(0, {});
    save.CurrentExpedition = std::make_shared<ExpeditionSavegame>();
    const std::string text = ToJson(save);
    EXPECT_TRUE(InOrder(text, {"ContinentIndex",
                               "MineIndex",
                               "PrestigeCount",
                               "IdleCash",
                               "IdleBonusCashGain",
                               "MineLastTimeVisit",
                               "MineBoostx2EndTime",
                               "MileStoneUnlockState",
                               "MileStoneStartTime",
                               "AdMileStoneCount",
                               "AdMileStoneEndTime",
                               "ElevatorLevel",
                               "GroundLevel",
                               "CorridorLevel",
                               "CorridorManagerOrder",
                               "ElevatorManagerOrder",
                               "GroundManagerOrder",
                               "ElevatorCurrentManager",
                               "GroundCurrentManager",
                               "CorridorCurrentManager",
                               "CorridorManagerDictionary",
                               "ManagerID",
                               "ManagerName",
                               "BuyOrder",
                               "TimeActiveSkill",
                               "ElevatorManagerDictionary",
                               "GroundManagerDictionary"}));
    EXPECT_NE(text.find(R"("ElevatorCurrentManager":-1,"GroundCurrentManager":-1,)"), npos);
    EXPECT_NE(text.find(R"("CollectibleSavegames":{"0":{"CollectibleId":0,"Level":0,"Parts":0}})"), npos);
    EXPECT_NE(
        text.find(R"("CurrentExpedition":{"Rarity":0,"ItemID":[],"StartTime":0,"Duration":0},"LatestSeenTime":0})"),
        npos);
}

TEST(SaveJson, DictionariesKeepTheirOrderAndNumbersReadBackExactly) {
    SavegameData save;
    for (const int item : {7, 2, 40}) save.Inventory.Set(item, item + 1);
    save.BoostMultipleEndTime.Set(2, 638'000'000'000'123'457);  // Beyond a double's 53 bits.
    save.BoostMultipleEndTime.Set(10, 1);
    save.IAPPackageOfferStartTime.Set("zeta", 3);
    save.IAPPackageOfferStartTime.Set("alpha", 4);
    save.Cash = 0.1 + 0.2;
    save.SandCash = std::numeric_limits<double>::infinity();
    save.SakuraCash = std::nan("");

    const std::string text = ToJson(save);
    EXPECT_NE(text.find(R"("Inventory":{"7":8,"2":3,"40":41})"), npos) << text;
    EXPECT_NE(text.find(R"("BoostMultipleEndTime":{"2":638000000000123457,"10":1})"), npos) << text;

    const std::optional<SavegameData> back = SavegameFromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(ToJson(*back), text);
    EXPECT_EQ(KeysOf(back->Inventory), (std::vector{7, 2, 40}));
    EXPECT_EQ(KeysOf(back->IAPPackageOfferStartTime), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(back->BoostMultipleEndTime.At(2), 638'000'000'000'123'457);
    EXPECT_EQ(back->Cash, 0.1 + 0.2);
    // What cannot be written is written as the nearest number that can.
    EXPECT_EQ(back->SandCash, std::numeric_limits<double>::max());
    EXPECT_EQ(back->SakuraCash, 0);
}

TEST(SaveJson, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    const std::optional<SavegameData> save =
        SavegameFromJson(R"({"Cash":5,"Inventory":null,"NoSuchField":[1,{"a":2}],"Mines":[null]})");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Cash, 5);
    EXPECT_EQ(save->SandCash, 10);
    EXPECT_EQ(save->CurrentActiveElevatorCard, 20);
    EXPECT_TRUE(save->Inventory.IsEmpty());
    ASSERT_EQ(save->Mines.size(), 1u);
    EXPECT_EQ(save->Mines[0], nullptr);
}

TEST(SaveJson, TextThatIsNoSavedGameIsRefused) {
    for (const char* text :
         {"", "not json", "[1,2]", R"({"Cash":"ten"})", R"({"CurrentMine":2.5})", R"({"CurrentMine":4294967296})",
          R"({"Inventory":{"x":1}})",
          R"({"Mines":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})"})
        EXPECT_FALSE(SavegameFromJson(text)) << text;
}

class SaveRepair : public ::testing::Test, public tables::Sandbox {
protected:
    /// A game some way in: three shafts with managers, an elevator and a warehouse, some cards, items and skills.
    SavegameData Played() const {
        SavegameData save = data.SavegameData;
        save.Mines = {MineSavegame::Create(0)};  // The copy shares the records of the held game.
        MineSavegame& mine = *save.Mines.front();
        mine.CorridorLevel = {20, 10, 3, 0};
        mine.ElevatorLevel = 25;
        mine.GroundLevel = 22;
        for (const ManagerArea area : AllAreas) {
            const int buyOrder = mine.ManagerOrder(area)++;
            mine.ManagerDictionary(area).Set(
                buyOrder, std::make_shared<ManagerSavegame>(ManagerSavegame{1, "Mine Shaft Manager #1", buyOrder, 0}));
        }
        mine.SetCorridorSavegame(2, 0);
        mine.SetElevatorManagerSavegame(mine.ElevatorManagerDictionary.At(0));
        mine.IdleCash = 12.5;
        save.CollectibleSavegames.At(3) = {3, 2, 5};
        save.Inventory.Set(data.ItemsEntity.Params.front().ItemID, 2);
        save.SkillSaveGame.Set(data.SkillEntity.Params.front().SkillID, 1);
        save.SuperCash = 310;
        return save;
    }
};

TEST_F(SaveRepair, AValidGameComesOutUnchanged) {
    SavegameData save = Played();
    const std::string before = ToJson(save);
    RepairSavegame(save, data);
    EXPECT_EQ(ToJson(save), before);
}

TEST_F(SaveRepair, KeepsTheCardsThatTheTableKnowsAndAddsTheMissingOnes) {
    SavegameData save = Played();
    save.CollectibleSavegames.Remove(17);
    save.CollectibleSavegames.Set(999, {999, 4, 4});
    RepairSavegame(save, data);

    EXPECT_EQ(save.CollectibleSavegames.Count(), data.CollectiblesDictionary.Count());
    EXPECT_FALSE(save.CollectibleSavegames.Contains(999));
    EXPECT_EQ(save.CollectibleSavegames.At(3).Level, 2);
    EXPECT_EQ(save.CollectibleSavegames.At(3).Parts, 5);
    EXPECT_EQ(save.CollectibleSavegames.At(17).Level, 0);
    EXPECT_EQ(save.CollectibleSavegames.At(10).Level, 1);
}

TEST_F(SaveRepair, MendsWhatWouldBreakEveryLaterStart) {
    struct Case {
        const char* what;
        std::function<void(SavegameData&)> spoil;
        std::function<bool(const SavegameData&)> mended;
    };
    const auto mine = [](const SavegameData& save) -> const MineSavegame& { return *save.Mines.front(); };
    const auto& prestiges = data.MineFactorsEntityParams.At(0);
    const Case cases[] = {
        {"no mines", [](SavegameData& s) { s.Mines.clear(); },
         [](const SavegameData& s) { return s.Mines.size() == 1 && s.Mines[0]->MineOrder() == 0; }},
        {"a mine that is null", [](SavegameData& s) { s.Mines.push_back(nullptr); },
         [](const SavegameData& s) { return s.Mines.size() == 2 && s.Mines[1] && s.Mines[1]->MineIndex == 1; }},
        {"the current mine out of range", [](SavegameData& s) { s.CurrentMine = 7; },
         [](const SavegameData& s) { return s.CurrentMine == 0; }},
        {"the newest mine out of range", [](SavegameData& s) { s.CurrentMineUnlocked = 9; },
         [](const SavegameData& s) { return s.CurrentMineUnlocked == 0; }},
        {"a continent beyond the last", [](SavegameData& s) { s.CurrentContinentUnlocked = 5; },
         [](const SavegameData& s) { return s.CurrentContinentUnlocked == ContinentCount - 1; }},
        {"negative cash", [](SavegameData& s) { s.Cash = -5; },
         [](const SavegameData& s) { return s.Cash == 0 && s.SandCash == 10; }},
        {"a prestige count without a row", [](SavegameData& s) { s.Mines[0]->PrestigeCount = 99; },
         [&](const SavegameData& s) { return mine(s).PrestigeCount == prestiges.Count() - 1; }},
        {"levels out of range",
         [](SavegameData& s) {
             s.Mines[0]->ElevatorLevel = 5000;
             s.Mines[0]->CorridorLevel = {900, -3, 0};
         },
         [&](const SavegameData& s) {
             return mine(s).ElevatorLevel == 2400 && mine(s).CorridorLevel == std::vector{800, 0, 0};
         }},
        {"a seat that names no manager", [](SavegameData& s) { s.Mines[0]->GroundCurrentManager = 3; },
         [&](const SavegameData& s) { return mine(s).GroundCurrentManager == MineSavegame::EmptySeat; }},
        {"a shaft seat that names no manager", [](SavegameData& s) { s.Mines[0]->SetCorridorSavegame(1, 9); },
         [&](const SavegameData& s) { return !mine(s).CorridorCurrentManager.Contains(1); }},
        {"a manager of no row", [](SavegameData& s) { s.Mines[0]->CorridorManagerDictionary.At(0)->ManagerID = 4800; },
         [&](const SavegameData& s) {
             return mine(s).CorridorManagerDictionary.IsEmpty() && mine(s).CorridorCurrentManager.IsEmpty();
         }},
        {"an item of no row", [](SavegameData& s) { s.Inventory.Set(99999, 2); },
         [](const SavegameData& s) { return !s.Inventory.Contains(99999); }},
        {"a skill of no row", [](SavegameData& s) { s.SkillSaveGame.Set(99999, 1); },
         [](const SavegameData& s) { return !s.SkillSaveGame.Contains(99999); }},
        {"a daily reward day of no row", [](SavegameData& s) { s.DailyRewardCycleCount = 500; },
         [](const SavegameData& s) { return s.DailyRewardCycleCount == 0; }},
        {"an expedition of no row",
         [](SavegameData& s) {
             s.CurrentExpedition = std::make_shared<ExpeditionSavegame>(ExpeditionSavegame{ExpeditionRarity{9}});
         },
         [](const SavegameData& s) { return s.CurrentExpedition == nullptr; }},
        {"a worn card that is not owned", [](SavegameData& s) { s.CurrentActiveGroundCard = 15; },
         [](const SavegameData& s) { return s.CurrentActiveGroundCard == 10; }},
        {"a game from before the latest time was kept",
         [](SavegameData& s) {
             s.LatestSeenTime = 0;
             s.Mines[0]->MineLastTimeVisit = 5 * engine::TicksPerDay;
             s.DailyRewardLastTime = 7 * engine::TicksPerDay;
             s.FreeCashWatchAdEndTime = 9 * engine::TicksPerDay;  // Still to come.
         },
         [](const SavegameData& s) { return s.LatestSeenTime == 7 * engine::TicksPerDay; }},
    };
    for (const Case& test : cases) {
        SavegameData save = Played();
        test.spoil(save);
        RepairSavegame(save, data);
        EXPECT_TRUE(test.mended(save)) << test.what;
        // Repaired once, it is valid.
        const std::string repaired = ToJson(save);
        RepairSavegame(save, data);
        EXPECT_EQ(ToJson(save), repaired) << test.what;
    }
}

class Persistence : public ::testing::Test {
protected:
    /// Starts the game on what the preferences hold now.
    DataManager& Start() {
        data.reset();
        data.emplace(MasterData::ImportData(tables::ReadShippedTable));
        return *data;
    }

    engine::Preferences preferences;
    engine::Provide<engine::Preferences> providedPreferences{preferences};
    engine::ManualClock clock;
    engine::Provide<engine::WallClock> providedClock{clock};
    std::optional<DataManager> data;
};

TEST_F(Persistence, TheFirstStartWritesAFreshGameAndSettings) {
    const DataManager& game = Start();
    ASSERT_TRUE(preferences.HasKey(PLAYER_PEF::SAVE_GAME_DATA));
    EXPECT_EQ(preferences.GetString(PLAYER_PEF::SETTING_DATA), ToJson(SettingData{}));
    EXPECT_EQ(preferences.GetString(PLAYER_PEF::SAVE_GAME_DATA), ToJson(game.SavegameData));
    EXPECT_EQ(game.SavegameData.Mines.size(), 1u);
    EXPECT_EQ(game.SavegameData.SavegameVersion, 4.2);
    for (const auto& [id, card] : game.SavegameData.CollectibleSavegames) EXPECT_EQ(card.Level, id % 10 == 0) << id;
}

TEST_F(Persistence, AGameIsReadBackAsItWasWritten) {
    DataManager& first = Start();
    first.SavegameData.Mines.front()->CorridorLevel = {4, 0};
    first.SavegameData.Cash = 1234.5;
    first.SettingData.SetMusic(false);
    first.Savegame();
    const std::string written = preferences.GetString(PLAYER_PEF::SAVE_GAME_DATA);

    const DataManager& second = Start();
    EXPECT_EQ(ToJson(second.SavegameData), written);
    EXPECT_FALSE(second.SettingData.Music());
    EXPECT_TRUE(second.SettingData.Sound());
}

TEST_F(Persistence, TextThatCannotBeReadIsKeptAsideAndTheGameStartsAfresh) {
    preferences.SetString(PLAYER_PEF::SAVE_GAME_DATA, R"({"Cash":)");
    preferences.SetString(PLAYER_PEF::SETTING_DATA, "[]");
    const DataManager& game = Start();

    EXPECT_EQ(preferences.GetString(std::string(PLAYER_PEF::SAVE_GAME_DATA) + PLAYER_PEF::UNREADABLE_SUFFIX),
              R"({"Cash":)");
    EXPECT_EQ(preferences.GetString(std::string(PLAYER_PEF::SETTING_DATA) + PLAYER_PEF::UNREADABLE_SUFFIX), "[]");
    EXPECT_EQ(game.SavegameData.Cash, 10);
    EXPECT_EQ(preferences.GetString(PLAYER_PEF::SAVE_GAME_DATA), ToJson(game.SavegameData));
}

TEST_F(Persistence, CashIsReadAndWrittenByContinent) {
    DataManager& game = Start();
    const auto unknown = ContinentType{3};
    game.SetCashByContinent(-250, ContinentType::Sand);
    game.SetCashByContinent(100, unknown);
    EXPECT_EQ(game.SandCash(), 250);
    EXPECT_EQ(game.CashByContinent(unknown), game.GrassCash());
    EXPECT_EQ(game.GrassCash(), 10);

    game.SavegameData.Mines = {MineSavegame::Create(0), MineSavegame::Create(5), MineSavegame::Create(6)};
    for (int index = 0; index < 3; ++index) game.SavegameData.Mines[index]->IdleCash = index + 2;
    EXPECT_EQ(game.TotalIdleCashByContinent(ContinentType::Sand), 7);
    EXPECT_EQ(game.TotalIdleCashByContinent(ContinentType::Grass), 2);
}

TEST_F(Persistence, IdleCashCountsWholeSecondsAwayUpToThirtyDays) {
    Start();
    MineSavegame mine;
    mine.IdleCash = 1;
    EXPECT_EQ(mine.CurrentIdleCash(), 0);  // Never visited.

    const struct {
        engine::Ticks away;
        double cash;
    } cases[] = {
        {109 * engine::TicksPerSecond / 10, 20},
        {40 * engine::TicksPerDay, 2.0 * 2'592'000},
        {-engine::TicksPerHour, 0},  // A clock that was set back pays nothing, and takes nothing.
    };
    for (const auto& test : cases) {
        mine.MineLastTimeVisit = clock.Now() - test.away;
        EXPECT_EQ(mine.CurrentIdleCash(), test.cash) << test.away;
    }
    mine.IdleBonusCashGain = 7;
    EXPECT_EQ(mine.CurrentIdleCash(), 7);
}

}  // namespace
}  // namespace vosk
