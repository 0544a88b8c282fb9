// A stored or downloaded savegame may hold anything. Reading and repairing it must never fail, and what repair makes
// of it must be a valid savegame: written and read again, and repaired again, it stays exactly the same. The same
// holds when it is read over a sound game, as a damaged one is read over its copy.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "tables/shipped_tables.h"

namespace {

const vosk::MasterData& Tables() {
    static const vosk::MasterData tables = vosk::MasterData::ImportData(vosk::tables::ReadShippedTable);
    return tables;
}

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

/// Repairs it, and gives the repaired game, which must come out of another round unchanged.
vosk::SavegameData RepairedOnce(vosk::SavegameData save) {
    vosk::RepairSavegame(save, Tables());
    const std::string repaired = vosk::ToJson(save);
    std::optional<vosk::SavegameData> again = vosk::SavegameFromJson(repaired);
    if (!again) Fail("a repaired savegame cannot be read back", repaired);
    vosk::RepairSavegame(*again, Tables());
    if (vosk::ToJson(*again) != repaired) Fail("repair changed a repaired savegame", repaired);
    return save;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<vosk::SavegameData> save = vosk::SavegameFromJson(text);
    if (!save) return 0;
    const vosk::SavegameData sound = RepairedOnce(std::move(*save));
    if (auto over = vosk::ReadSavegame(text, sound).record) RepairedOnce(std::move(*over));
    return 0;
}
