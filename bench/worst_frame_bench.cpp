// The longest frames of the full mine, where mine_bench gives the usual one: a stretch of steady play with its
// autosaves, and the first opening of each dialog by a tap. The time of each is that of its longest update, which must
// stay within 8 ms; the counters give it in milliseconds, with the drawing of the frame that follows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "data/constants/player_pef.h"
#include "engine/core/preferences.h"
#include "engine/render/draw_list.h"
#include "playtest/rig.h"
#include "scripted_mine.h"

namespace vosk {
namespace {

constexpr double SteadySeconds = 35;
constexpr double Milliseconds = 1e3;

template <class Work>
double SecondsOf(Work&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

double DrawSeconds(ScriptedMine& mine) {
    engine::DrawList list;
    return SecondsOf([&] { mine.Game().Draw(list); });
}

/// The stored saved game, which changes only when the game saves: the cash of the full mine never stands still.
std::string StoredSave() {
    return engine::Prefs().GetString(PLAYER_PEF::SAVE_GAME_DATA);
}

void Worst_full_mine(benchmark::State& state) {
    for (auto _ : state) {
        ScriptedMine mine(FullMine());
        DrawSeconds(mine);  // the first drawing of all, which sets its letters once
        std::string stored = StoredSave();
        double worst = 0;
        double worstSave = 0;
        double worstDraw = 0;
        int saves = 0;
        for (int frame = 0; frame < SteadySeconds / ScriptedMine::FrameSeconds; ++frame) {
            const double update = SecondsOf([&] { mine.Frame(); });
            worst = std::max(worst, update);
            worstDraw = std::max(worstDraw, DrawSeconds(mine));
            if (std::string now = StoredSave(); now != stored) {
                stored = std::move(now);
                worstSave = std::max(worstSave, update);
                ++saves;
            }
        }
        state.SetIterationTime(worst);
        state.counters["update_ms"] = worst * Milliseconds;
        state.counters["autosave_ms"] = worstSave * Milliseconds;
        state.counters["autosaves"] = saves;
        state.counters["draw_ms"] = worstDraw * Milliseconds;
    }
}

/// A dialog reached by taps in the full mine: those before the last lead to it, and the last one opens it.
struct Opening {
    const char* dialog;
    std::string_view commands;
};

constexpr Opening Openings[] = {
    {"DialogSetting", "tap ButtonSetting"},
    {"DialogSettingStatistic", "tap ButtonSetting\ntap ItemStat/ButtonMain"},
    {"DialogFriend", "tap ButtonFriends"},
    {"DialogDailyReward", "tap ButtonDailyReward"},
    {"DialogPrestige", "tap ButtonPrestigeMine"},
    {"DialogIAPContent", "tap ButtonPackageStart"},
    {"DialogFreeSuperCash", "tap ButtonFreeSuperCash"},
    {"DialogRate", "tap ButtonRate"},
    {"DialogMineOverview", "tap ButtonMine"},
    {"Dialogx2AdBoost", "tap ButtonBoost"},
    {"DialogShop", "tap ButtonShop"},
    {"DialogSuperShop", "tap ButtonSuperShop"},
    {"UpgradeCorridor", "tap CorridorLevel/LevelTextController"},
    {"UpgradeElevator", "tap ElevatorController/LevelTextController"},
    {"UpgradeGround", "tap GroundController/LevelTextController"},
    {"DialogManagerCorridor", "tap CorridorManagerController"},
    {"DialogManagerElevator", "tap ElevatorManagerController"},
    {"DialogManagerGround", "tap GroundManagerController"},
    {"WorkShop", "tap ButtonChest"},
    {"OpenChest", "tap ButtonChest\ntap CommonChest"},
    {"DialogWSInfo", "tap ButtonChest\ntap WorkShop/ContentDialog/Row/ButtonInfo"},
    {"Expedition", "tap ButtonExpedition"},
    {"ExpeditionDetail", "tap ButtonExpedition\ntap ButtonSelectExpedition"},
    {"DialogExpInfo", "tap ButtonExpedition\ntap Expedition/ContentDialog/ButtonInfo"},
    {"DialogIdleCash", "away 7200"},
    {"ResearchLaboratory", "tap ButtonWorldmap\nwait 2\ntap ButtonResearchLab"},
};

void FirstOpen(benchmark::State& state, const Opening& opening) {
    const std::string_view commands = opening.commands;
    const auto last = commands.rfind('\n');
    const std::string before(commands.substr(0, last == std::string_view::npos ? 0 : last));
    const std::string opener(commands.substr(last == std::string_view::npos ? 0 : last + 1));
    for (auto _ : state) {
        ScriptedMine mine(FullMine());
        if (!before.empty()) mine.Play(before);
        DrawSeconds(mine);
        mine.playtest.GetRig().TakeLongestFrame();
        mine.Play(opener);
        const double draw = DrawSeconds(mine);
        // The frames after it run the starts of what it made and its opening animation.
        mine.Play("wait 1");
        const double worst = mine.playtest.GetRig().TakeLongestFrame();
        state.SetIterationTime(worst);
        state.counters["update_ms"] = worst * Milliseconds;
        state.counters["draw_ms"] = draw * Milliseconds;
    }
}

const bool Registered = [] {
    benchmark::RegisterBenchmark("Worst/full_mine", Worst_full_mine)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const Opening& opening : Openings) {
        benchmark::RegisterBenchmark((std::string("FirstOpen/") + opening.dialog).c_str(), FirstOpen, opening)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace vosk
