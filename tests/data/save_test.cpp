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
    // The keys come in the map's own order, so comparing the result with a vector checks the order
    // as well as the content.
    std::vector<Key> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(SaveJson, AFreshGameIsStoredFieldByFieldInTheDeclaredOrder) {
    // The literal texts below fix the names, order and defaults of the stored form. Renaming or
    // moving a field changes what existing saves mean to the reader, and fails here first.
    const std::string text = ToJson(SavegameData{});
    EXPECT_TRUE(text.starts_with(R"({"UseCutScene":false,"SavegameVersion":0,"LastLoginTime":0,"CurrentMine":0,)"))
        << text;
    EXPECT_NE(text.find(R"("Cash":10,"SandCash":10,"SakuraCash":10,"SuperCash":0,)"), npos);
    // In a fresh game the list of mines is written as null, but a dictionary without entries as
    // {}.
    EXPECT_NE(text.find(R"("UnlockedExpedition":false,"Mines":null,"Inventory":{},)"), npos);
    EXPECT_TRUE(text.ends_with(R"("ExpeditionChooseList":null,"CurrentExpedition":null,"LatestSeenTime":0})")) << text;

    EXPECT_EQ(ToJson(SettingData{}), R"({"HasLikeFanpage":false,"Sound":true,"Music":true,"Notification":true})");
}

/// The keys appear in `text` in this order.
::testing::AssertionResult InOrder(const std::string& text, std::initializer_list<const char*> keys) {
    std::size_t at = 0;
    for (const char* key : keys) {
        // Each search starts where the last key was found, so a key that stands earlier is
        // reported as missing. The quotes and the colon keep a key from matching inside a longer
        // name or a value. Other keys may lie in between, and naming a key twice in a row finds
        // the same place twice.
        at = text.find('"' + std::string(key) + "\":", at);
        if (at == npos) return ::testing::AssertionFailure() << key << " is missing or out of order in " << text;
    }
    return ::testing::AssertionSuccess();
}

TEST(SaveJson, NestedRecordsAreStoredFieldByFieldInTheDeclaredOrder) {
    SavegameData save;
    auto mine = MineSavegame::Create(0);
    // The manager, the card and the expedition are there so that the fields of their records
    // appear in the text at all.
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
    // An empty seat is -1, because 0 is already the key of the first manager.
    EXPECT_NE(text.find(R"("ElevatorCurrentManager":-1,"GroundCurrentManager":-1,)"), npos);
    EXPECT_NE(text.find(R"("CollectibleSavegames":{"0":{"CollectibleId":0,"Level":0,"Parts":0}})"), npos);
    EXPECT_NE(
        text.find(R"("CurrentExpedition":{"Rarity":0,"ItemID":[],"StartTime":0,"Duration":0},"LatestSeenTime":0})"),
        npos);
}

TEST(SaveJson, DictionariesKeepTheirOrderAndNumbersReadBackExactly) {
    SavegameData save;
    // The keys are neither rising nor falling, so a dictionary that sorted them in any way would
    // fail.
    for (const int item : {7, 2, 40}) save.Inventory.Set(item, item + 1);
    // Doubles of this size lie 128 apart, so reading the number through a double would change its
    // last digits.
    save.BoostMultipleEndTime.Set(2, 638'000'000'000'123'457);  // Beyond a double's 53 bits.
    save.BoostMultipleEndTime.Set(10, 1);
    save.IAPPackageOfferStartTime.Set("zeta", 3);
    save.IAPPackageOfferStartTime.Set("alpha", 4);
    // This sum differs from 0.3 only in its last bits, so the text must hold enough digits to tell
    // the two apart.
    save.Cash = 0.1 + 0.2;
    save.SandCash = std::numeric_limits<double>::infinity();
    save.SakuraCash = std::nan("");

    const std::string text = ToJson(save);
    EXPECT_NE(text.find(R"("Inventory":{"7":8,"2":3,"40":41})"), npos) << text;
    EXPECT_NE(text.find(R"("BoostMultipleEndTime":{"2":638000000000123457,"10":1})"), npos) << text;

    const std::optional<SavegameData> back = SavegameFromJson(text);
    ASSERT_TRUE(back);
    // Infinity and NaN were already replaced when first written, so writing the game again gives
    // the same text.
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
    // The unknown member holds nested values, so skipping it means passing over a whole array and
    // not just one word.
    const std::optional<SavegameData> save =
        SavegameFromJson(R"({"Cash":5,"Inventory":null,"NoSuchField":[1,{"a":2}],"Mines":[null]})");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Cash, 5);
    EXPECT_EQ(save->SandCash, 10);
    EXPECT_EQ(save->CurrentActiveElevatorCard, 20);
    EXPECT_TRUE(save->Inventory.IsEmpty());
    ASSERT_EQ(save->Mines.size(), 1u);
    // A null stays in the list as a null pointer, which keeps the mines behind it at their
    // positions. RepairSavegame later puts a mine in its place.
    EXPECT_EQ(save->Mines[0], nullptr);
}

/// A game with something of every kind of member: mines with managers, cards, items, an expedition.
SavegameData Varied() {
    // Every call makes new mines and managers. They are held by shared pointers, so changing them
    // through a mere copy of the game would change the source too.
    SavegameData save;
    for (int order = 0; order < 2; ++order) {
        auto mine = MineSavegame::Create(order);
        // The first level is 12 in one mine and 13 in the other, which lets a replacement aim at
        // the second mine; the elevator levels are equal and cannot tell them apart.
        mine->CorridorLevel = {12 + order, 4};
        mine->ElevatorLevel = 9;
        mine->CorridorManagerDictionary.Set(0, std::make_shared<ManagerSavegame>(ManagerSavegame{3, "Ann", 0, 77}));
        mine->CorridorManagerOrder = 1;
        save.Mines.push_back(mine);
    }
    save.Inventory = {{7, 8}, {2, 3}};
    save.CollectibleSavegames = {{0, {0, 1, 4}}, {1, {1, 2, 0}}};
    save.CouponSubmitList = {"spring"};
    save.CurrentExpedition = std::make_shared<ExpeditionSavegame>(ExpeditionSavegame{ExpeditionRarity{1}, {5}, 9, 60});
    save.SuperCash = 310;
    save.Cash = 1234.5;
    return save;
}

/// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first match changes, so a member that both mines have is altered in the first. A
    // text that is not found counts as a failure, or the caller would go on to test the unspoilt
    // text.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, npos) << from;
    return at == npos ? text : text.replace(at, from.size(), to);
}

TEST(SaveJson, AMemberThatCannotBeReadTakesItsDefaultAndTheRestIsKept) {
    const std::string sound = ToJson(Varied());
    const struct {
        const char* from;
        const char* to;
        std::function<void(SavegameData&)> expected;
    } cases[] = {
        {R"("SuperCash":310)", R"("SuperCash":"2500")", [](SavegameData& s) { s.SuperCash = 0; }},
        {R"("CurrentMine":0)", R"("CurrentMine":4294967296)", [](SavegameData&) {}},
        {R"("CurrentMine":0)", R"("CurrentMine":2.5)", [](SavegameData&) {}},
        {R"("Cash":1234.5)", R"("Cash":1e999)", [](SavegameData& s) { s.Cash = SavegameData::StartingCash; }},
        {R"("ManagerName":"Ann")", R"("ManagerName":5)",
         [](SavegameData& s) { s.Mines[0]->CorridorManagerDictionary.At(0)->ManagerName = ""; }},
        {R"("ManagerName":"Ann")", R"("ManagerName":"\ud800")",
         [](SavegameData& s) { s.Mines[0]->CorridorManagerDictionary.At(0)->ManagerName = ""; }},
        {R"("CorridorLevel":[12,4])", R"("CorridorLevel":{"0":12})",
         [](SavegameData& s) { s.Mines[0]->CorridorLevel.clear(); }},
        {R"("CorridorLevel":[12,4])", R"("CorridorLevel":[12,true])",
         [](SavegameData& s) {
             // A bad element of a list becomes 0 and keeps its place, since the position says
             // which shaft the level belongs to.
             s.Mines[0]->CorridorLevel = {12, 0};
         }},
        {R"("Inventory":{"7":8,"2":3})", R"("Inventory":[7,8])", [](SavegameData& s) { s.Inventory.Clear(); }},
        {R"("Inventory":{"7":8,"2":3})", R"("Inventory":{"x":8,"2":3})",
         [](SavegameData& s) {
             // The key x is no number, so the entry is left out; the sound one beside it stays.
             s.Inventory = {{2, 3}};
         }},
        {R"("Inventory":{"7":8,"2":3})", R"("Inventory":{"7":"8","2":3})",
         [](SavegameData& s) {
             // Unlike a list element, a dictionary entry with a bad value is dropped, because
             // nothing else depends on its position. With a copy to read over, the next test
             // expects the copy's value instead.
             s.Inventory = {{2, 3}};
         }},
        {R"("CurrentExpedition":{)", R"("CurrentExpedition":7,"Other":{)",
         [](SavegameData& s) { s.CurrentExpedition.reset(); }},
        {R"("Mines":[{)", R"("Mines":["a mine",{)", [](SavegameData& s) { s.Mines.insert(s.Mines.begin(), nullptr); }},
    };
    for (const auto& test : cases) {
        const Reading<SavegameData> reading = ReadSavegame(Replaced(sound, test.from, test.to));
        ASSERT_TRUE(reading.record) << test.to << ": " << reading.fault;
        // Exactly one: neither the unknown member Other nor the sound members around the fault may
        // add to the count.
        EXPECT_EQ(reading.damaged, 1) << test.to;
        // Read anew for each row, because the change below reaches through shared pointers into
        // the mines.
        SavegameData expected = SavegameFromJson(sound).value();
        test.expected(expected);
        EXPECT_EQ(ToJson(*reading.record), ToJson(expected)) << test.to;
    }
    // The unspoilt text counts no damage, so each 1 above comes from the row's own change.
    EXPECT_EQ(ReadSavegame(sound).damaged, 0);
}

TEST(SaveJson, WhatIsDamagedOrMissingKeepsWhatTheRecordReadOverHolds) {
    // The copy differs from the played game at the four damaged places, where its values must show
    // up. It also differs at items 2 and 9, where they must not.
    SavegameData copy = Varied();
    copy.SuperCash = 200;
    copy.Mines[1]->ElevatorLevel = 5;
    copy.Inventory = {{7, 6}, {2, 1}, {9, 9}};
    copy.CollectibleSavegames.At(1).Level = 1;
    const std::string sound = ToJson(Varied());
    // A flipped letter turns a key into one that no field has, and leaves that field missing.
    std::string damaged = Replaced(sound, R"("SuperCash":310)", R"("SuperCas`":310)");
    // Both mines have elevator level 9. The match runs on to the 13 of the second mine's corridor
    // levels, so that the first mine is left alone.
    damaged = Replaced(damaged, R"("ElevatorLevel":9,"GroundLevel":0,"CorridorLevel":[13)",
                       R"("ElevatorLevel":"9","GroundLevel":0,"CorridorLevel":[13)");
    damaged = Replaced(damaged, R"("Inventory":{"7":8)", R"("Inventory":{"7":true)");
    damaged = Replaced(damaged, R"("1":{"CollectibleId":1,"Level":2)", R"("1":{"CollectibleId":1,"Level":[2])");

    const Reading<SavegameData> reading = ReadSavegame(damaged, copy);
    ASSERT_TRUE(reading.record) << reading.fault;
    // The misspelt key and the missing SuperCash count as one fault together; the elevator level,
    // item 7 and the card's level make up the other three.
    EXPECT_EQ(reading.damaged, 4);
    SavegameData expected = Varied();
    expected.SuperCash = 200;
    expected.Mines[1]->ElevatorLevel = 5;
    // Item 7 is unreadable and takes 6 from the copy, while item 2 keeps its own 3 over the copy's
    // 1.
    expected.Inventory = {{7, 6}, {2, 3}};  // Only the entries that the text holds.
    expected.CollectibleSavegames.At(1).Level = 1;
    EXPECT_EQ(ToJson(*reading.record), ToJson(expected));
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) repeated += text;
    return repeated;
}

TEST(SaveJson, TextThatIsNoSavedGameIsRefused) {
    const std::string sound = ToJson(Varied());
    // After the texts of the wrong kind come near misses of JSON: words behind the end, a trailing
    // comma, a leading zero, a raw line break and a text cut in half. The last three go beyond a
    // limit: nesting depth, size in bytes, and number of records. The two mines already in the
    // text push the count past LargestRecordCount.
    const std::string texts[] = {
        "",
        "not json",
        "[1,2]",
        R"({"Cash":5} and more)",
        R"({"Cash":5,})",
        R"({"Cash":05})",
        "{\"ManagerName\":\"a\nb\"}",  // a line break inside a text
        sound.substr(0, sound.size() / 2),
        R"({"Mines":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
        Replaced(sound, R"("Cash":1234.5)", R"("Cash":1234.5,"Pad":")" + std::string(LargestRecordBytes, ' ') + '"'),
        Replaced(sound, R"("Mines":[)", R"("Mines":[)" + Repeated("{},", LargestRecordCount)),
    };
    for (const std::string& text : texts) {
        const Reading<SavegameData> reading = ReadSavegame(text);
        EXPECT_FALSE(reading.record) << text.substr(0, 200);
        // A refusal has to give its reason, and not merely an empty record.
        EXPECT_NE(reading.fault, "") << text.substr(0, 200);
    }
    // Close to the refused texts but valid: blanks around the parts, escapes, a complete surrogate
    // pair and an exponent.
    EXPECT_TRUE(SavegameFromJson(R"( {"Name":"\u00e9\ud83d\ude00\n", "Cash" : -0.5e1 } )"));
    // Just inside the limit: the 20 left over make room for the records that the text already
    // holds.
    EXPECT_TRUE(
        SavegameFromJson(Replaced(sound, R"("Mines":[)", R"("Mines":[)" + Repeated("{},", LargestRecordCount - 20))));
    EXPECT_EQ(SavegameFromJson(R"({"Cash":-0.5e1})")->Cash, -5);
}

// The tables come from tables::Sandbox as data. Played builds a valid game on them, and each test
// spoils its own and passes it to RepairSavegame.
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
            // The manager takes the present count as his order, and the count then moves on: the
            // first one gets 0, and the next order stored is 1.
            const int buyOrder = mine.ManagerOrder(area)++;
            mine.ManagerDictionary(area).Set(
                buyOrder, std::make_shared<ManagerSavegame>(ManagerSavegame{1, "Mine Shaft Manager #1", buyOrder, 0}));
        }
        // Seats shaft 2 with the manager of order 0. The seats name entries of the dictionaries,
        // so the loop above must have filled them first. The ground seat stays empty.
        mine.SetCorridorSavegame(2, 0);
        mine.SetElevatorManagerSavegame(mine.ElevatorManagerDictionary.At(0));
        mine.IdleCash = 12.5;
        save.CollectibleSavegames.At(3) = {3, 2, 5};
        // The first row's id is known to the table whatever the table holds, so the repair has no
        // reason to remove it.
        save.Inventory.Set(data.ItemsEntity.Params.front().ItemID, 2);
        save.SkillSaveGame.Set(data.SkillEntity.Params.front().SkillID, 1);
        save.SuperCash = 310;
        return save;
    }
};

TEST_F(SaveRepair, AValidGameComesOutUnchanged) {
    SavegameData save = Played();
    // The other repair tests lean on this one: if Played itself needed mending, they could not
    // tell their own damage from it.
    const std::string before = ToJson(save);
    RepairSavegame(save, data);
    EXPECT_EQ(ToJson(save), before);
}

TEST_F(SaveRepair, KeepsTheCardsThatTheTableKnowsAndAddsTheMissingOnes) {
    SavegameData save = Played();
    // Card 17 is known to the table but missing from the game, and 999 is the reverse. The repair
    // has to bring back the one and drop the other.
    save.CollectibleSavegames.Remove(17);
    save.CollectibleSavegames.Set(999, {999, 4, 4});
    RepairSavegame(save, data);

    EXPECT_EQ(save.CollectibleSavegames.Count(), data.CollectiblesDictionary.Count());
    EXPECT_FALSE(save.CollectibleSavegames.Contains(999));
    EXPECT_EQ(save.CollectibleSavegames.At(3).Level, 2);
    EXPECT_EQ(save.CollectibleSavegames.At(3).Parts, 5);
    EXPECT_EQ(save.CollectibleSavegames.At(17).Level, 0);
    // Card 10 was not touched. It is among those that a new game owns at level 1, whereas the
    // restored card 17 starts at 0.
    EXPECT_EQ(save.CollectibleSavegames.At(10).Level, 1);
}

TEST_F(SaveRepair, MendsWhatWouldBreakEveryLaterStart) {
    // Each case starts from a fresh Played game: spoil breaks it, and mended looks at the result
    // of the repair.
    struct Case {
        const char* what;
        std::function<void(SavegameData&)> spoil;
        std::function<bool(const SavegameData&)> mended;
    };
    // The return type is spelt out because a lambda would otherwise return the mine by value.
    const auto mine = [](const SavegameData& save) -> const MineSavegame& { return *save.Mines.front(); };
    const auto& prestiges = data.MineFactorsEntityParams.At(0);
    // The kind of value decides the repair. Amounts and levels move to the nearest limit, as do
    // the continent and the prestige count. A mine index or reward day that does not exist goes
    // back to 0. Entries without a row in the tables are removed, and a seat without a manager is
    // emptied.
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
             // Elevator level 5000 comes down to 2400 and shaft level 900 to 800, while -3 rises
             // to 0. The list keeps its three entries, so no shaft moves to another place.
             return mine(s).ElevatorLevel == 2400 && mine(s).CorridorLevel == std::vector{800, 0, 0};
         }},
        {"a seat that names no manager", [](SavegameData& s) { s.Mines[0]->GroundCurrentManager = 3; },
         [&](const SavegameData& s) { return mine(s).GroundCurrentManager == MineSavegame::EmptySeat; }},
        {"a shaft seat that names no manager", [](SavegameData& s) { s.Mines[0]->SetCorridorSavegame(1, 9); },
         [&](const SavegameData& s) { return !mine(s).CorridorCurrentManager.Contains(1); }},
        {"a manager of no row", [](SavegameData& s) { s.Mines[0]->CorridorManagerDictionary.At(0)->ManagerID = 4800; },
         [&](const SavegameData& s) {
             // Removing the manager must also clear the seat that named him: Played put him in
             // shaft 2. Otherwise the seat would point at an entry that is gone.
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
             // Without a row for its rarity the whole expedition goes, rather than continuing with
             // another rarity.
             s.CurrentExpedition = std::make_shared<ExpeditionSavegame>(ExpeditionSavegame{ExpeditionRarity{9}});
         },
         [](const SavegameData& s) { return s.CurrentExpedition == nullptr; }},
        {"a worn card that is not owned", [](SavegameData& s) { s.CurrentActiveGroundCard = 15; },
         [](const SavegameData& s) { return s.CurrentActiveGroundCard == 10; }},
        {"a game from before the latest time was kept",
         [](SavegameData& s) {
             // With no latest time stored, it is worked out from moments that have already passed:
             // of day 5 and day 7 the later one counts. The end of the free cash wait on day 9
             // must not, or the game would believe that a future day had been seen.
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

/// Keeps its copies in memory, as the platform's keeps them in files.
class CopyingPreferences : public engine::Preferences {
public:
    std::vector<Values> Copies() override { return copies; }
    // The newest copy goes to the front, so a position in the list is also the copy's age: copyAge
    // 0 is the latest.
    void KeepCopy() override { copies.insert(copies.begin(), All()); }

    std::vector<Values> copies;
};

class Persistence : public ::testing::Test {
protected:
    /// Starts the game on what the preferences hold now.
    DataManager& Start() {
        // The old manager is gone before the new one reads the preferences, as when the game is
        // closed and opened again. A reference from an earlier start no longer names a living
        // manager; use data or the new result.
        data.reset();
        data.emplace(MasterData::ImportData(tables::ReadShippedTable));
        return *data;
    }

    // The order of the members matters, since they are destroyed from last to first: the manager
    // goes while the preferences and the clock are still provided, and each provider goes before
    // the object it refers to.
    CopyingPreferences preferences;
    engine::Provide<engine::Preferences> providedPreferences{preferences};
    engine::ManualClock clock;
    engine::Provide<engine::WallClock> providedClock{clock};
    std::optional<DataManager> data;
};

constexpr const char* SaveKey = PLAYER_PEF::SAVE_GAME_DATA;

TEST_F(Persistence, TheFirstStartWritesAFreshGameAndSettings) {
    const DataManager& game = Start();
    ASSERT_TRUE(preferences.HasKey(PLAYER_PEF::SAVE_GAME_DATA));
    EXPECT_EQ(preferences.GetString(PLAYER_PEF::SETTING_DATA), ToJson(SettingData{}));
    // The stored text equals the game in memory, so whatever the start filled in has been written
    // back too.
    EXPECT_EQ(preferences.GetString(PLAYER_PEF::SAVE_GAME_DATA), ToJson(game.SavegameData));
    EXPECT_EQ(game.SavegameData.Mines.size(), 1u);
    EXPECT_EQ(game.SavegameData.SavegameVersion, 4.2);
    // The comparison on the right counts as 1 or 0: cards whose id is a multiple of ten start at
    // level 1, the others at 0.
    for (const auto& [id, card] : game.SavegameData.CollectibleSavegames) EXPECT_EQ(card.Level, id % 10 == 0) << id;
}

TEST_F(Persistence, AGameIsReadBackAsItWasWritten) {
    DataManager& first = Start();
    first.SavegameData.Mines.front()->CorridorLevel = {4, 0};
    first.SavegameData.Cash = 1234.5;
    // No separate call stores the settings in this test, yet the next start must find the music
    // off.
    first.SettingData.SetMusic(false);
    first.Savegame();
    // Taken before the second start, which may write the game again and hide a difference.
    const std::string written = preferences.GetString(PLAYER_PEF::SAVE_GAME_DATA);

    const DataManager& second = Start();
    EXPECT_EQ(ToJson(second.SavegameData), written);
    EXPECT_FALSE(second.SettingData.Music());
    EXPECT_TRUE(second.SettingData.Sound());
}

TEST_F(Persistence, TextThatCannotBeReadIsKeptAsideAndTheGameStartsAfreshWithoutACopy) {
    preferences.SetString(SaveKey, R"({"Cash":)");
    // Valid JSON, but a list and not a record, so it is set aside like the broken text.
    preferences.SetString(PLAYER_PEF::SETTING_DATA, "[]");
    const DataManager& game = Start();

    EXPECT_EQ(preferences.GetString(std::string(SaveKey) + PLAYER_PEF::UNREADABLE_SUFFIX), R"({"Cash":)");
    EXPECT_EQ(preferences.GetString(std::string(PLAYER_PEF::SETTING_DATA) + PLAYER_PEF::UNREADABLE_SUFFIX), "[]");
    EXPECT_EQ(game.SavegameData.Cash, 10);
    EXPECT_EQ(game.SavegameDamage.kind, StoredDamage::Kind::Unreadable);
    EXPECT_EQ(game.SavegameDamage.copyAge, StoredDamage::NoCopy);
    // The fresh game now stands under the usual key. Without the text set aside, the player's old
    // data would be lost at this point.
    EXPECT_EQ(preferences.GetString(SaveKey), ToJson(game.SavegameData));
    EXPECT_TRUE(preferences.copies.empty()) << "a start that found damage took a copy";

    // A later failure keeps the first text too.
    preferences.SetString(SaveKey, "{");
    Start();
    EXPECT_EQ(preferences.GetString(std::string(SaveKey) + PLAYER_PEF::UNREADABLE_SUFFIX), R"({"Cash":)");
    // The second failure takes a numbered key, which leaves the first text untouched.
    EXPECT_EQ(preferences.GetString(std::string(SaveKey) + PLAYER_PEF::UNREADABLE_SUFFIX + "-2"), "{");
}

TEST_F(Persistence, ADamagedTextFallsBackOnTheNewestSoundCopy) {
    DataManager& first = Start();
    first.SavegameData.Cash = 500;
    first.SavegameData.SuperCash = 40;
    first.Savegame();
    Start();  // Read soundly: this becomes the newest copy.
    // One copy from each start: the game with 500 in front, the fresh one behind it.
    ASSERT_EQ(preferences.copies.size(), 2u);

    // These amounts are saved but never copied, so 900 and 60 can only come from the stored text,
    // and 500 and 40 only from the copy.
    data->SavegameData.Cash = 900;
    data->SavegameData.SuperCash = 60;
    data->Savegame();
    const std::string played = preferences.GetString(SaveKey);

    // Half written, the text cannot be read: the copy takes its place.
    preferences.SetString(SaveKey, played.substr(0, played.size() / 2));
    const DataManager& restored = Start();
    EXPECT_EQ(restored.SavegameDamage.kind, StoredDamage::Kind::Unreadable);
    EXPECT_EQ(restored.SavegameDamage.copyAge, 0);
    EXPECT_EQ(restored.SavegameData.Cash, 500);
    EXPECT_EQ(preferences.copies.size(), 2u) << "a copy was replaced by a save that was not read soundly";

    // One member of the wrong kind takes the copy's value, and the rest is as it was played.
    preferences.SetString(SaveKey, Replaced(played, R"("SuperCash":60)", R"("SuperCash":"60")"));
    const DataManager& mended = Start();
    EXPECT_EQ(mended.SavegameDamage.kind, StoredDamage::Kind::Mended);
    // The cash still comes from the text: a single bad member does not send the whole game back to
    // the copy.
    EXPECT_EQ(mended.SavegameData.Cash, 900);
    EXPECT_EQ(mended.SavegameData.SuperCash, 40);

    // An unreadable newest copy gives way to an older one.
    preferences.copies.insert(preferences.copies.begin(), engine::Preferences::Values{{SaveKey, std::string("{")}});
    preferences.SetString(SaveKey, "");
    EXPECT_EQ(Start().SavegameData.Cash, 500);
    EXPECT_EQ(data->SavegameDamage.copyAge, 1);
}

TEST_F(Persistence, CashIsReadAndWrittenByContinent) {
    DataManager& game = Start();
    // A value outside the named continents reads as grass, but writing to it changes nothing: the
    // 100 is dropped and grass keeps its 10.
    const auto unknown = ContinentType{3};
    // The amount is stored without its sign, so -250 becomes 250.
    game.SetCashByContinent(-250, ContinentType::Sand);
    game.SetCashByContinent(100, unknown);
    EXPECT_EQ(game.SandCash(), 250);
    EXPECT_EQ(game.CashByContinent(unknown), game.GrassCash());
    EXPECT_EQ(game.GrassCash(), 10);

    game.SavegameData.Mines = {MineSavegame::Create(0), MineSavegame::Create(5), MineSavegame::Create(6)};
    for (int index = 0; index < 3; ++index) game.SavegameData.Mines[index]->IdleCash = index + 2;
    // Mines 5 and 6 belong to the sand and hold 3 and 4, which makes 7; mine 0 with its 2 is on
    // the grass.
    EXPECT_EQ(game.TotalIdleCashByContinent(ContinentType::Sand), 7);
    EXPECT_EQ(game.TotalIdleCashByContinent(ContinentType::Grass), 2);
}

TEST_F(Persistence, IdleCashCountsWholeSecondsAwayUpToThirtyDays) {
    Start();
    MineSavegame mine;
    mine.IdleCash = 1;
    EXPECT_EQ(mine.CurrentIdleCash(), 0);  // Never visited.

    // An IdleCash of 1 pays 2 a second here. 10.9 seconds count as 10 and pay 20, and 40 days are
    // cut to 30, which is 2,592,000 seconds.
    const struct {
        engine::Ticks away;
        double cash;
    } cases[] = {
        {109 * engine::TicksPerSecond / 10, 20},
        {40 * engine::TicksPerDay, 2.0 * 2'592'000},
        {-engine::TicksPerHour, 0},  // A clock that was set back pays nothing, and takes nothing.
    };
    for (const auto& test : cases) {
        // The clock stands still and the visit moves instead; a negative time away puts the visit
        // an hour ahead of now.
        mine.MineLastTimeVisit = clock.Now() - test.away;
        EXPECT_EQ(mine.CurrentIdleCash(), test.cash) << test.away;
    }
    // The last case left the visit in the future, where the time away pays nothing, so the 7 is
    // the bonus alone.
    mine.IdleBonusCashGain = 7;
    EXPECT_EQ(mine.CurrentIdleCash(), 7);
}

}  // namespace
}  // namespace vosk
