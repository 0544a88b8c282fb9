#pragma once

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

/// Nothing when the text is not such a record. Missing and null members keep their defaults, and unknown ones are
/// skipped. A savegame may still hold anything: `RepairSavegame` makes it safe to play.
std::optional<SavegameData> SavegameFromJson(std::string_view text);
std::optional<SettingData> SettingsFromJson(std::string_view text);

}  // namespace vosk
