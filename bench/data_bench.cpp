#include <benchmark/benchmark.h>

#include "data/constants/misc_params.h"
#include "data/save/save_json.h"
#include "tables/shipped_tables.h"

// What a start and an autosave cost: all fifteen tables read and indexed, and a saved game written in full and read.

namespace vosk {
namespace {

void LoadAllTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MasterData::ImportData(tables::ReadShippedTable));
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

/// Every mine bought, every shaft far up, and each mine with 60 hired managers.
SavegameData LateGame() {
    SavegameData save;
    for (int order = 0; order < MineCount; ++order) {
        auto mine = MineSavegame::Create(order);
        mine->PrestigeCount = 3;
        mine->IdleCash = 1.234567e41 * (order + 1);
        mine->MineLastTimeVisit = 639'000'000'000'000'000 + order;
        mine->ElevatorLevel = 1800;
        mine->GroundLevel = 1750;
        for (int tier = 1; tier <= MISC_PARAMS::CORRIDOR_MAX_TIER; ++tier) mine->CorridorLevel.push_back(810 - tier);
        for (int hire = 0; hire < 60; ++hire) {
            const ManagerArea area = hire < 30   ? ManagerArea::Corridor
                                     : hire < 45 ? ManagerArea::Elevator
                                                 : ManagerArea::Ground;
            const int buyOrder = mine->ManagerOrder(area)++;
            auto manager = std::make_shared<ManagerSavegame>(
                ManagerSavegame{.ManagerID = hire % 48,
                                .ManagerName = "Mine Shaft Manager #" + std::to_string(buyOrder + 1),
                                .BuyOrder = buyOrder,
                                .TimeActiveSkill = 639'000'000'000'000'000 + hire});
            mine->ManagerDictionary(area).Set(buyOrder, manager);
            if (area == ManagerArea::Corridor) mine->SetCorridorSavegame(buyOrder + 1, buyOrder);
        }
        save.Mines.push_back(std::move(mine));
    }
    for (int card = 0; card < 30; ++card) save.CollectibleSavegames.Set(card, {card, card % 7, card * 3});
    for (int item = 1; item < 40; ++item) save.Inventory.Set(item, item);
    save.CurrentMineUnlocked = MineCount - 1;
    save.CurrentContinentUnlocked = ContinentCount - 1;
    save.Cash = 9.87654321e52;
    return save;
}

void WriteLateGameSave(benchmark::State& state) {
    const SavegameData save = LateGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ToJson(save);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteLateGameSave)->Unit(benchmark::kMillisecond);

void ReadLateGameSave(benchmark::State& state) {
    const std::string text = ToJson(LateGame());
    for (auto _ : state) benchmark::DoNotOptimize(SavegameFromJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadLateGameSave)->Unit(benchmark::kMillisecond);

/// A hostile save: as many empty mines, and as many inventory entries, as the argument says. Reading takes a time in
/// proportion: "entry" grows only a little from 9,000 of each to 90,000, as the mines outgrow the caches, and the
/// fitted line's "RMS" stays near ten per cent. (Read as a tree, 100,000 mines took 8 s and 100,000 entries 22 s.)
std::string Padded(int entries) {
    std::string text = R"({"Cash":5,"Mines":[{})";
    for (int mine = 1; mine < entries; ++mine) text += ",{}";
    text += R"(],"Inventory":{"0":1)";
    for (int item = 1; item < entries; ++item) text.append(",\"").append(std::to_string(item)).append("\":1");
    return text + "}}";
}

void ReadHugeSave(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string text = Padded(entries);
    for (auto _ : state) {
        const std::optional<SavegameData> save = SavegameFromJson(text);
        if (!save || save->Mines.size() != static_cast<std::size_t>(entries)) state.SkipWithError("not read");
    }
    state.SetComplexityN(entries);
    state.counters["bytes"] = static_cast<double>(text.size());
    // Seconds per entry of both lists.
    state.counters["entry"] =
        benchmark::Counter(2.0 * entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadHugeSave)->Arg(9'000)->Arg(30'000)->Arg(90'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace vosk
