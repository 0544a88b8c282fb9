/*
 * Reads a table from the source asset folder first and falls back to `VOSK_ASSET_DIR`, so a
 * hand-written file wins.
 */
#include "tables/shipped_tables.h"

#include "engine/assets/source_text.h"

namespace vosk::tables {

std::optional<std::string> ReadShippedTable(const char* path) {
    const std::string file = std::string("/") + path + ".csv";
    if (auto handWritten = engine::ReadWholeFile(VOSK_ASSET_SOURCE_DIR + file)) return handWritten;
    return engine::ReadWholeFile(VOSK_ASSET_DIR + file);
}

}  // namespace vosk::tables
