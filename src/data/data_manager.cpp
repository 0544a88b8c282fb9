/*
 * Loads the settings and the saved game from the preferences, mends them from earlier copies where
 * it can, and then serves the amounts kept per continent. Each load ends by writing its record
 * back, and a new copy is kept only after both loads were sound. The amount setters change the
 * record in memory alone; `Savegame()` is what stores it.
 */
#include "data/data_manager.h"

#include <cmath>

#include "data/constants/player_pef.h"
#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace vosk {
namespace {

/// A value that the saved game keeps once for each continent.
template <class T>
struct PerContinent {
    // Entries stand in the order of `Index(continent)`, with Grass first because a value that is
    // no continent falls back to entry 0. A new continent needs its member in each table below: an
    // entry left out is a null member pointer, which must not be read through.
    std::array<T SavegameData::*, ContinentCount> fields;

    T Get(const SavegameData& save, ContinentType continent) const {
        return save.*fields[Exists(continent) ? Index(continent) : 0];
    }

    void Set(SavegameData& save, ContinentType continent, T value) const {
        if (Exists(continent)) save.*fields[Index(continent)] = value;
    }

    static bool Exists(ContinentType continent) { return Index(continent) >= 0 && Index(continent) < ContinentCount; }
};

using Save = SavegameData;
constexpr PerContinent<double> UnspentCash{{&Save::Cash, &Save::SandCash, &Save::SakuraCash}};
constexpr PerContinent<double> LifetimeCash{{&Save::CashNetworth, &Save::SandCashNetWorth, &Save::SakuraCashNetworth}};
constexpr PerContinent<int> UnspentPoints{{&Save::SkillPointGrass, &Save::SkillPointSand, &Save::SkillPointSakura}};
constexpr PerContinent<int> LifetimePoints{
    {&Save::SkillPointGrassNetworth, &Save::SkillPointSandNetworth, &Save::SkillPointSakuraNetworth}};
constexpr PerContinent<int> BoughtPoints{
    {&Save::SkillPointGrassBuyCash, &Save::SkillPointSandBuyCash, &Save::SkillPointSakuraBuyCash}};

// `over` supplies the value of each member that `text` lacks or holds damaged.
template <class Record>
using RecordReader = Reading<Record> (*)(std::string_view text, Record over);

/// The record of `key` in the newest copy that holds a readable one, and that copy's age.
template <class Record>
std::optional<std::pair<Record, int>> FromCopies(const std::vector<engine::Preferences::Values>& copies,
                                                 const char* key, RecordReader<Record> read) {
    for (int age = 0; age < std::ssize(copies); ++age) {
        const auto found = copies[age].find(key);
        // A value stored under the key with another type than string counts as absent, and the
        // search goes on to the next older copy.
        const std::string* text = found != copies[age].end() ? std::get_if<std::string>(&found->second) : nullptr;
        if (!text) continue;
        if (Reading<Record> reading = read(*text, {}); reading.record)
            return std::pair(std::move(*reading.record), age);
    }
    return std::nullopt;
}

/// Keeps a text that could not be read under a key that no earlier one took.
void SetAside(const char* key, const std::string& text) {
    // The first text of the saved game goes to `SaveGameData.unreadable`, the next to
    // `SaveGameData.unreadable-2`, then `-3`.
    std::string keptKey = std::string(key) + PLAYER_PEF::UNREADABLE_SUFFIX;
    for (int n = 2; engine::Prefs().HasKey(keptKey); ++n) {
        keptKey = fmt::format("{}{}-{}", key, PLAYER_PEF::UNREADABLE_SUFFIX, n);
    }
    engine::Prefs().SetString(keptKey, text);
    engine::Log("{}: its text is kept under {}", key, keptKey);
}

/// A stored record. Damaged members take what the newest sound copy holds for them, or their defaults; a text that
/// cannot be read at all is set aside, and the newest copy takes its place.
template <class Record>
Record LoadRecord(const char* key, RecordReader<Record> read, StoredDamage& damage) {
    damage = {};
    // An absent key is a first start or a wipe and no damage, so the copies are not consulted and
    // old progress does not come back.
    if (!engine::Prefs().HasKey(key)) return {};
    const std::string text = engine::Prefs().GetString(key);
    engine::LogLine(text);
    Reading<Record> reading = read(text, {});
    if (reading.record && reading.damaged == 0) return std::move(*reading.record);

    const auto copy = FromCopies(engine::Prefs().Copies(), key, read);
    damage.copyAge = copy ? copy->second : StoredDamage::NoCopy;
    if (reading.record) {
        damage.kind = StoredDamage::Kind::Mended;
        engine::Log("{}: {} members are damaged or missing; they take {}", key, reading.damaged,
                    copy ? "the copy's values" : "their defaults");
        if (!copy) return std::move(*reading.record);
        // The same text is read again, now over the copy. If the text has a sound Cash of 900 and
        // a damaged SuperCash, and the copy has 700 and 40, the result is 900 and 40. The record
        // is there without a check because the first reading of this text gave one.
        return std::move(*read(text, copy->first).record);
    }
    damage.kind = StoredDamage::Kind::Unreadable;
    engine::Log("{} cannot be read ({}); {}", key, reading.fault,
                !copy               ? "a fresh one is used"
                : copy->second == 0 ? "the newest copy is used"
                                    : "an older copy is used");
    // Must happen before returning: the callers write the new record under `key`, which would
    // destroy the text.
    SetAside(key, text);
    return copy ? std::move(copy->first) : Record{};
}

}  // namespace

DataManager::DataManager(MasterData tables) : MasterData(std::move(tables)) {
    InitSettingData();
    InitSaveGameData();
    // Only what was read soundly may replace a copy.
    if (SettingDamage.kind == StoredDamage::Kind::None && SavegameDamage.kind == StoredDamage::Kind::None) {
        // Both records have been written back by now, so the copy holds them as they were after
        // the repair.
        engine::Prefs().KeepCopy();
    }
}

void DataManager::InitSettingData() {
    SettingData = LoadRecord(PLAYER_PEF::SETTING_DATA, ReadSettings, SettingDamage);
    // The assignment above replaces the whole record, hook included, so the hook is set after each
    // load. It may capture `this` because a DataManager can be neither copied nor moved.
    SettingData.OnValueChanged = [this] { SaveSetting(); };
    SaveSetting();
}

void DataManager::InitSaveGameData() {
    Savegame(LoadRecord(PLAYER_PEF::SAVE_GAME_DATA, ReadSavegame, SavegameDamage));
}

void DataManager::Wipe() {
    engine::Prefs().DeleteAll();
    // With the keys gone, both loads return default records and reset their damage to `None`.
    // Settings listeners run during this call, while the old saved game is still held.
    InitSettingData();
    InitSaveGameData();
}

void DataManager::Savegame() {
    engine::Prefs().SetString(PLAYER_PEF::SAVE_GAME_DATA, ToJson(SavegameData));
}

void DataManager::Savegame(vosk::SavegameData savegameData) {
    // Needs the tables, which the base class received before the constructor's body ran. Repairing
    // before the move means the held record is replaced only by a repaired one.
    RepairSavegame(savegameData, *this);
    SavegameData = std::move(savegameData);
    Savegame();
}

void DataManager::SaveSetting() {
    // Written before the listeners run, so a listener that reads the preferences finds the new
    // settings.
    engine::Prefs().SetString(PLAYER_PEF::SETTING_DATA, ToJson(SettingData));
    OnSettingChangeCallback.Invoke();
}

double DataManager::TotalIdleCashByContinent(ContinentType continentType) const {
    double total = 0;
    for (const auto& mine : SavegameData.Mines) {
        // Mines that earn 3 and 5 on Grass and 10 on Sand give 8 for Grass; a continent without
        // mines gives 0.
        if (mine->Continent() == continentType) total += mine->IdleCash;
    }
    return total;
}

double DataManager::CashByContinent(ContinentType continentType) const {
    return UnspentCash.Get(SavegameData, continentType);
}

void DataManager::SetCashByContinent(double value, ContinentType continentType) {
    // Callers must check the price first: 100 less 150 is stored as 50, not as a debt.
    UnspentCash.Set(SavegameData, continentType, std::abs(value));
}

double DataManager::CashNetworthByContinent(ContinentType continentType) const {
    return LifetimeCash.Get(SavegameData, continentType);
}

void DataManager::SetCashNetworthByContinent(double value, ContinentType continentType) {
    LifetimeCash.Set(SavegameData, continentType, value);
}

int DataManager::SkillPointByContinent(ContinentType continentType) const {
    return UnspentPoints.Get(SavegameData, continentType);
}

// Touches the unspent count alone; the lifetime and bought counts change only through their own
// setters.
void DataManager::SetSkillPointByContinent(int point, ContinentType continentType) {
    UnspentPoints.Set(SavegameData, continentType, point);
}

int DataManager::SkillPointNetworthByContinent(ContinentType continentType) const {
    return LifetimePoints.Get(SavegameData, continentType);
}

void DataManager::SetSkillPointNetworthByContinent(int point, ContinentType continentType) {
    LifetimePoints.Set(SavegameData, continentType, point);
}

int DataManager::SkillPointFromCashByContinent(ContinentType continentType) const {
    return BoughtPoints.Get(SavegameData, continentType);
}

void DataManager::SetSkillPointFromCashByContinent(int point, ContinentType continentType) {
    BoughtPoints.Set(SavegameData, continentType, point);
}

}  // namespace vosk
