#pragma once

#include "data/save/savegame_data.h"
#include "data/save/setting_data.h"
#include "data/tables/master_data.h"
#include "engine/core/listeners.h"
#include "engine/core/service.h"

namespace vosk {

/// What the start found wrong with a stored record, and what it did about it.
struct StoredDamage {
    enum class Kind {
        None,
        Mended,      ///< Some members were damaged or missing; they took the copy's values or their defaults.
        Unreadable,  ///< The text was set aside; the copy took its place, or a fresh record.
    };
    static constexpr int NoCopy = -1;

    Kind kind = Kind::None;
    /// The copy that helped, by age: 0 is the newest, taken at the latest sound start. `NoCopy` when none could.
    int copyAge = NoCopy;
};

/// The one way to the game's data: the tables, the saved game and the settings. It outlives scenes and resets.
///
/// The saved game is changed in place and reaches the preferences with the next `Savegame`; a setting is written at
/// once. No setter here tells a listener: that is the wallet's work.
class DataManager : public MasterData {
public:
    /// The app or a test makes one and provides it.
    static DataManager& Instance() { return engine::Use<DataManager>(); }

    /// Loads the settings and the saved game from the provided preferences.
    explicit DataManager(MasterData tables = ImportData());
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    /// Each loads its record, or makes a fresh one, and writes it back. What is damaged is taken from the newest sound
    /// copy of the preferences; a text that cannot be read is kept under another key.
    void InitSettingData();
    void InitSaveGameData();
    /// Deletes every preference and starts from fresh records. The settings' listeners stay.
    void Wipe();

    void Savegame();
    /// Repairs `savegameData`, puts it in the place of the held one, and writes it.
    void Savegame(vosk::SavegameData savegameData);
    /// Writes the settings and tells their listeners.
    void SaveSetting();

    MineSavegame& CurrentMineSavegame() const { return *SavegameData.Mines.at(SavegameData.CurrentMine); }
    ContinentType CurrentContinent() const { return SavegameData.CurrentContinent(); }

    // A value that is no continent is read as Grass and never written.

    /// Of the current continent.
    double Cash() const { return CashByContinent(CurrentContinent()); }
    double GrassCash() const { return SavegameData.Cash; }
    double SandCash() const { return SavegameData.SandCash; }
    double SakuraCash() const { return SavegameData.SakuraCash; }
    double CashByContinent(ContinentType continentType) const;
    /// Stores the absolute value.
    void SetCashByContinent(double value, ContinentType continentType);
    double CashNetworthByContinent(ContinentType continentType) const;
    void SetCashNetworthByContinent(double value, ContinentType continentType);

    double SuperCash() const { return SavegameData.SuperCash; }
    void SetSuperCash(double value) { SavegameData.SuperCash = value; }
    double SuperCashNetWorth() const { return SavegameData.SuperCashNetworth; }
    void SetSuperCashNetWorth(double value) { SavegameData.SuperCashNetworth = value; }

    /// Cash per second away: of the current mine, of its continent, of any continent.
    double IdleCash() const { return CurrentMineSavegame().IdleCash; }
    double TotalIdleCash() const { return TotalIdleCashByContinent(CurrentContinent()); }
    double TotalIdleCashByContinent(ContinentType continentType) const;

    int SkillPointByContinent(ContinentType continentType) const;
    void SetSkillPointByContinent(int point, ContinentType continentType);
    int SkillPointNetworthByContinent(ContinentType continentType) const;
    void SetSkillPointNetworthByContinent(int point, ContinentType continentType);
    int SkillPointFromCashByContinent(ContinentType continentType) const;
    void SetSkillPointFromCashByContinent(int point, ContinentType continentType);

    vosk::SavegameData SavegameData;
    vosk::SettingData SettingData;
    /// What the latest load found; the game tells the player of it.
    StoredDamage SavegameDamage;
    StoredDamage SettingDamage;
    engine::Listeners<> OnSettingChangeCallback;
};

}  // namespace vosk
