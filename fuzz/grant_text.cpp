// A coupon's reply names what it grants in a short text. Any text grants one item of the tables, a positive number of
// skill points, or nothing.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mine/grant_text.h"
#include "tables/shipped_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vosk::MasterData tables = vosk::MasterData::ImportData(vosk::tables::ReadShippedTable);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto item = vosk::GrantText::ItemID(text, tables)) {
        if (!tables.ItemDictionary.Contains(*item)) std::abort();
    }
    if (const auto points = vosk::GrantText::ParseSkillPoints(text)) {
        if (points->count <= 0) std::abort();
    }
    return 0;
}
