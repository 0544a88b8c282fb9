#pragma once

#include "data/data_manager.h"
#include "engine/core/preferences.h"

namespace vosk::tables {

/// The text of a table that ships with the game, read without waiting for the art to be baked. A `MasterData::Source`.
std::optional<std::string> ReadShippedTable(const char* path);

/// All that the economy needs to run without the game, provided for as long as this lives: empty preferences, a clock
/// that stands still, and a fresh saved game on the given tables.
struct Sandbox {
    explicit Sandbox(MasterData tables = MasterData::ImportData(ReadShippedTable)) : data(std::move(tables)) {}

    engine::Preferences preferences;
    engine::Provide<engine::Preferences> providedPreferences{preferences};
    engine::ManualClock clock;
    engine::Provide<engine::WallClock> providedClock{clock};
    DataManager data;
    engine::Provide<DataManager> providedData{data};
};

}  // namespace vosk::tables
