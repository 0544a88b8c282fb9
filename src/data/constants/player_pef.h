#pragma once

/// The preference keys of the two saved records.
namespace vosk::PLAYER_PEF {

inline constexpr const char* SAVE_GAME_DATA = "SaveGameData";
inline constexpr const char* SETTING_DATA = "SettingData";

/// Appended to a key to keep a text that could not be read.
inline constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

}  // namespace vosk::PLAYER_PEF
