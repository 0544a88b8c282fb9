// The saved game on disk, as the game starts on it: the store of preferences and the game's data together.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/constants/player_pef.h"
#include "data/data_manager.h"
#include "data/save/save_json.h"
#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/stored_preferences.h"
#include "tables/shipped_tables.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() {
        engine::SetLogSink([](std::string_view) {});
    }

    ~SavedGameTest() override { engine::SetLogSink({}); }

    /// Starts the game on the profile as it is, and ends the start before.
    DataManager& Start() {
        data.reset();
        provided.reset();
        store.reset();
        store.emplace(file);
        provided.emplace(*store);
        data.emplace(tables);
        return *data;
    }

    /// Some way into the game: five mines with shafts and managers, cards, items and cash.
    void Play(SavegameData& save, int round) {
        save.Mines.clear();
        for (int order = 0; order < 5; ++order) {
            auto mine = MineSavegame::Create(order);
            mine->CorridorLevel = {40 + round, 30, 20, 10};
            mine->ElevatorLevel = 35 + order;
            mine->GroundLevel = 33;
            mine->IdleCash = 1.5e9 * (order + 1);
            for (int tier = 1; tier <= 4; ++tier) {
                const int buyOrder = mine->CorridorManagerOrder++;
                mine->CorridorManagerDictionary.Set(
                    buyOrder, std::make_shared<ManagerSavegame>(ManagerSavegame{tier, "Shaft Manager", buyOrder, 0}));
                mine->SetCorridorSavegame(tier, buyOrder);
            }
            save.Mines.push_back(mine);
        }
        save.CurrentMineUnlocked = 4;
        save.Cash = 7.25e12 + round;
        save.SuperCash = 480 + round;
        save.CollectibleSavegames.At(3).Level = 2;
        save.Inventory.Set(tables.ItemsEntity.Params.front().ItemID, 3);
    }

    const MasterData tables = MasterData::ImportData(tables::ReadShippedTable);
    TemporaryFolder folder;
    std::string file = folder.Path() + "/preferences.db";
    engine::ManualClock clock;
    engine::Provide<engine::WallClock> providedClock{clock};
    std::optional<StoredPreferences> store;
    std::optional<engine::Provide<engine::Preferences>> provided;
    std::optional<DataManager> data;
};

/// The leaves in which two texts of saved games differ.
int DifferentLeaves(const std::string& one, const std::string& other) {
    const nlohmann::json a = nlohmann::json::parse(one).flatten(), b = nlohmann::json::parse(other).flatten();
    int different = 0;
    for (const auto& [path, value] : a.items()) different += !b.contains(path) || b[path] != value;
    for (const auto& [path, value] : b.items()) different += !a.contains(path);
    return different;
}

/// Where each letter of `text` lies in `file`, which holds it once, in runs that pages cut apart.
std::vector<std::size_t> PlacesOf(const std::string& text, const std::string& file) {
    constexpr std::size_t Distinct = 48;  // Enough letters to find a run by.
    std::vector<std::size_t> places;
    std::size_t at = 0;
    while (places.size() < text.size()) {
        const std::size_t next = places.size();
        at = file.find(text.substr(next, Distinct), at);
        if (at == std::string::npos) return {};
        while (places.size() < text.size() && at < file.size() && file[at] == text[places.size()])
            places.push_back(at++);
    }
    return places;
}

TEST_F(SavedGameTest, NoSingleFlippedBitInTheSaveStartsAFreshGameWhileASoundCopyExists) {
    Play(Start().SavegameData, 0);
    data->Savegame();
    const std::string copied = ToJson(Start().SavegameData);  // Read soundly, so the copy.
    Play(data->SavegameData, 1);
    data->Savegame();
    const std::string played = ToJson(data->SavegameData);
    data.reset();
    provided.reset();
    store.reset();
    Database(file, Database::Access::ReadWrite).Run("VACUUM");  // Leaves no older texts in free pages.

    std::map<std::string, std::string> profile;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        profile[entry.path()] = ReadWholeFile(entry.path()).value();
    }
    ASSERT_FALSE(profile.contains(file + "-wal"));
    const std::string& sound = profile.at(file);
    const std::vector<std::size_t> places = PlacesOf(played, sound);
    ASSERT_EQ(places.size(), played.size());

    constexpr int Flips = 80;
    int unchanged = 0, mended = 0, fromCopy = 0;
    for (int flip = 0; flip < Flips; ++flip) {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        for (const auto& [path, contents] : profile) ReplaceFile(path, contents);
        std::string damaged = sound;
        damaged[places[places.size() * flip / Flips]] ^= static_cast<char>(1 << flip % 8);
        ReplaceFile(file, damaged);

        const std::string loaded = ToJson(Start().SavegameData);
        const int different = DifferentLeaves(played, loaded);
        if (loaded == copied) {
            ++fromCopy;
        } else if (different == 0) {
            ++unchanged;
        } else {
            ++mended;
            // One value changed by the flip, and what repair makes of it.
            EXPECT_LE(different, 3) << "flip " << flip << ":\n" << loaded;
        }
    }
    // A flipped key leaves its member missing, and the copy's value fills it in: mostly the same as played.
    std::printf("Of %d flips: %d read as played, %d with one value changed, %d from the copy\n", Flips, unchanged,
                mended, fromCopy);
}

}  // namespace
}  // namespace vosk
