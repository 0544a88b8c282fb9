#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/savegame_data.h"
#include "data/save/setting_data.h"

// The stored form of the records, which is also what the game server keeps.

namespace vosk {

/// Always readable again: an infinite number is written as the largest finite one, and not-a-number as 0.
std::string ToJson(const SavegameData& savegame);
std::string ToJson(const SettingData& settings);

/// A text is read only within these bounds, some hundred times what a late game holds (25 KB, and a thousand records:
/// mines, managers, cards, expeditions). Within them the most hostile text is read in a fraction of a second, into
/// some tens of megabytes.
inline constexpr std::size_t LargestRecordBytes = 8 << 20;
inline constexpr int LargestRecordCount = 100'000;

/// What reading a stored text made of it.
template <class Record>
struct Reading {
    std::optional<Record> record;  ///< Nothing when the text is no such record at all.
    std::string fault;             ///< Why not, for the log.
    /// The members that were of the wrong kind, out of their range, or missing where an unknown key stood (as a flipped
    /// bit leaves them). Each kept what the record read over held, so one bad member never costs the rest.
    int damaged = 0;
};

/// Reads a text over a record: what the text holds and can be read replaces what `over` holds. The result may share
/// its records with `over`. Unknown members are skipped. A savegame may still hold anything: `RepairSavegame` makes it
/// safe to play.
Reading<SavegameData> ReadSavegame(std::string_view text, SavegameData over = {});
Reading<SettingData> ReadSettings(std::string_view text, SettingData over = {});

/// Over fresh records; nothing when the text is not such a record. Null and damaged members keep their defaults.
std::optional<SavegameData> SavegameFromJson(std::string_view text);
std::optional<SettingData> SettingsFromJson(std::string_view text);

}  // namespace vosk
