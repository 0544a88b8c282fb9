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

template <class Record>
Record LoadRecord(const char* key, std::optional<Record> (*fromJson)(std::string_view)) {
    if (!engine::Prefs().HasKey(key)) return {};
    const std::string text = engine::Prefs().GetString(key);
    engine::LogLine(text);
    if (std::optional<Record> record = fromJson(text)) return std::move(*record);

    const std::string keptKey = std::string(key) + PLAYER_PEF::UNREADABLE_SUFFIX;
    engine::Prefs().SetString(keptKey, text);
    engine::Log("{} cannot be read; its text is kept under {}", key, keptKey);
    return {};
}

}  // namespace

DataManager::DataManager(MasterData tables) : MasterData(std::move(tables)) {
    InitSettingData();
    InitSaveGameData();
}

void DataManager::InitSettingData() {
    SettingData = LoadRecord(PLAYER_PEF::SETTING_DATA, SettingsFromJson);
    SettingData.OnValueChanged = [this] { SaveSetting(); };
    SaveSetting();
}

void DataManager::InitSaveGameData() {
    Savegame(LoadRecord(PLAYER_PEF::SAVE_GAME_DATA, SavegameFromJson));
}

void DataManager::Wipe() {
    engine::Prefs().DeleteAll();
    InitSettingData();
    InitSaveGameData();
}

void DataManager::Savegame() {
    engine::Prefs().SetString(PLAYER_PEF::SAVE_GAME_DATA, ToJson(SavegameData));
}

void DataManager::Savegame(vosk::SavegameData savegameData) {
    RepairSavegame(savegameData, *this);
    SavegameData = std::move(savegameData);
    Savegame();
}

void DataManager::SaveSetting() {
    engine::Prefs().SetString(PLAYER_PEF::SETTING_DATA, ToJson(SettingData));
    OnSettingChangeCallback.Invoke();
}

double DataManager::TotalIdleCashByContinent(ContinentType continentType) const {
    double total = 0;
    for (const auto& mine : SavegameData.Mines) {
        if (mine->Continent() == continentType) total += mine->IdleCash;
    }
    return total;
}

double DataManager::CashByContinent(ContinentType continentType) const {
    return UnspentCash.Get(SavegameData, continentType);
}

void DataManager::SetCashByContinent(double value, ContinentType continentType) {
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
