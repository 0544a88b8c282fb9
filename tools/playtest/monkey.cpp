/*
 * Plays at random from a seed and tests the game after each action. Run alternates Act, which
 * draws an action and carries it out through the rig or a Player, with Check, which throws at the
 * first broken rule. Act notes the action first, so that Check can name the last few in its
 * message. All choices come from one random generator, so adding, removing or reordering a draw
 * changes everything that a given seed does afterwards.
 */
#include "playtest/monkey.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/data_manager.h"
#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "platform/files.h"
#include "playtest/failure.h"
#include "playtest/player.h"
#include "playtest/rig.h"
#include "playtest/sight.h"

namespace vosk::playtest {
namespace {

constexpr double Day = 86400;
/// How long a screen may take to offer a tap again: the longest animation that holds the input.
constexpr double LongestHold = 12;

/// The services that the profile's settings can break, as their keys in config.json.
constexpr const char* Services[] = {"social", "analytics", "remoteSettings", "notifications"};

// The test for finiteness is there for infinity, which would pass `>= 0`; NaN fails both.
bool IsBalance(double value) {
    return std::isfinite(value) && value >= 0;
}

/// The first balance that is negative or not finite, if any.
std::optional<std::string> BadBalance(const SavegameData& save) {
    // The list is kept by hand: a balance that is missing here is not checked.
    const std::pair<const char*, double> amounts[] = {
        {"Cash", save.Cash},
        {"SandCash", save.SandCash},
        {"SakuraCash", save.SakuraCash},
        {"SuperCash", save.SuperCash},
        {"CashNetworth", save.CashNetworth},
        {"SandCashNetWorth", save.SandCashNetWorth},
        {"SakuraCashNetworth", save.SakuraCashNetworth},
        {"SuperCashNetworth", save.SuperCashNetworth},
        {"SkillPointGrass", save.SkillPointGrass},
        {"SkillPointSand", save.SkillPointSand},
        {"SkillPointSakura", save.SkillPointSakura},
        {"SkillPointGrassNetworth", save.SkillPointGrassNetworth},
        {"SkillPointSandNetworth", save.SkillPointSandNetworth},
        {"SkillPointSakuraNetworth", save.SkillPointSakuraNetworth},
        {"PackageSundaySuperCash", save.PackageSundaySuperCash},
    };
    for (const auto& [name, value] : amounts) {
        if (!IsBalance(value)) return fmt::format("{} is {}", name, value);
    }
    for (const auto& [item, count] : save.Inventory) {
        if (count < 0) return fmt::format("item {} counts {}", item, count);
    }
    for (const auto& [chest, count] : save.ChestSavegames) {
        if (count < 0) return fmt::format("chest {} counts {}", static_cast<int>(chest), count);
    }
    for (std::size_t order = 0; order < save.Mines.size(); ++order) {
        const MineSavegame& mine = *save.Mines[order];
        if (!IsBalance(mine.IdleCash)) return fmt::format("mine {} earns {} idle cash", order, mine.IdleCash);
        if (!IsBalance(mine.IdleBonusCashGain)) return fmt::format("mine {} banked {}", order, mine.IdleBonusCashGain);
        if (!IsBalance(mine.CurrentIdleCash())) return fmt::format("mine {} owes {}", order, mine.CurrentIdleCash());
    }
    return std::nullopt;
}

bool AnythingTappable() {
    for (const engine::Node* node : AllNodes()) {
        if (HasTapAction(*node) && IsTappable(*node)) return true;
    }
    return false;
}

}  // namespace

Json Monkey::Run(int actions) {
    rig_.NeedRunning();
    for (int action = 0; action < actions; ++action) {
        Act();
        Check();
        ++done_;
    }
    // Neither the counts nor `done_` is reset, so a second Run on the same Monkey reports the
    // total of both.
    Json counts(counts_);
    counts["actions"] = done_;
    return counts;
}

// Files the action under its first word, so "tap 120 340" counts as "tap". `recent_` is a ring:
// with `done_` at 9 the text goes to slot 1. `done_` rises only after Check, so a second note
// within one action would overwrite the first.
void Monkey::Note(std::string action) {
    const std::string kind = action.substr(0, action.find(' '));
    ++counts_[kind];
    recent_[done_ % std::size(recent_)] = std::move(action);
}

void Monkey::Act() {
    engine::Random& random = random_;
    const engine::Vec2 window = rig_.WindowSize();
    const auto anywhere = [&] {
        // The braces fix the order of the two draws, x before y, which function arguments would
        // leave to the compiler.
        return rig_.GetViewport().ToScreen({random.Float(0, window.x), random.Float(0, window.y)});
    };

    // The limits below are cumulative: 600 of about 1000 rolls tap something, the next 80 tap
    // anywhere, the next 60 drag, and so on. Moving one limit changes the share of both its
    // neighbours. The roll is drawn even when a paused game can only be resumed.
    const int roll = random.Int(0, 1000);
    if (rig_.Game().IsPaused()) {
        Note("resume");
        return rig_.Game().Resume();
    }
    if (roll < 600) return TapSomething();
    if (roll < 680) {
        const engine::Vec2 point = anywhere();
        Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
        return Player(rig_).Tap(point);
    }
    if (roll < 740) {
        // Drawn in two statements because the order in which arguments are evaluated is
        // unspecified, and the seed has to give the same drag everywhere.
        const engine::Vec2 from = anywhere();
        const engine::Vec2 to = anywhere();
        Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        return Player(rig_).Drag(from, to);
    }
    if (roll < 770) {
        const float steps = random.Float(-8, 8);
        Note(fmt::format("wheel {:.1f}", steps));
        return Player(rig_).Wheel(anywhere(), steps);
    }
    if (roll < 870) {
        // Four waits in five are up to 3 seconds long, the others up to a minute.
        const double seconds = random.Value() < 0.8 ? random.Float(0.05F, 3) : random.Float(3, 60);
        Note(fmt::format("wait {:.2f}", seconds));
        return rig_.RunFrames(Rig::FramesIn(seconds));
    }
    if (roll < 920) {
        // Mostly forwards, and now and then the clock set back, as a traveller or a cheat would.
        const double seconds = random.Value() < 0.75 ? random.Float(1, 40 * Day) : -random.Float(1, 3 * Day);
        Note(fmt::format("away {:.0f}", seconds));
        rig_.Pause();
        rig_.MoveClock(seconds);
        return rig_.Game().Resume();
    }
    if (roll < 940) {
        // Unlike "away", this moves the clock without pausing the game first.
        const double seconds = random.Float(-2 * Day, 2 * Day);
        Note(fmt::format("clock {:.0f}", seconds));
        return rig_.MoveClock(seconds);
    }
    if (roll < 960) {
        Note("pause");
        return rig_.Pause();
    }
    if (roll < 985) {
        const bool clean = random.Value() < 0.5;
        Note(clean ? "restart clean" : "restart");
        // Only a clean restart lets the game quit before it is killed; the other one tests what
        // survives a sudden end.
        if (clean) rig_.Game().Quit();
        rig_.Kill();
        return rig_.Start("Mine");
    }
    BreakAService();
}

void Monkey::TapSomething() {
    std::vector<const engine::Node*> targets;
    for (const engine::Node* node : AllNodes()) {
        if (HasTapAction(*node) && IsTappable(*node)) targets.push_back(node);
    }
    // Pick needs something to pick from, so with no target the action becomes a wait, and counts
    // as one.
    if (targets.empty()) {
        Note("wait 1");
        return rig_.RunFrames(Rig::FramesIn(1));
    }
    const engine::Node& node = *random_.Pick(targets);
    const auto point = TapPoint(node);
    Note("tap " + node.Path());
    // Goes straight to the point and not through the Tap that takes a node, which would throw if
    // there were none.
    if (point) Player(rig_).Tap(*point);
}

void Monkey::BreakAService() {
    const std::string service = random_.Pick(Services);
    // Half the time this mends the service, so a broken one does not stay so for the rest of the
    // run.
    const bool broken = random_.Value() < 0.5;
    Note(fmt::format("config {}.fail {}", service, broken));

    // The file is changed while the game is down, so that the next start finds the new setting.
    // The other settings are read and written back; a missing file counts as an empty object.
    rig_.Kill();
    const std::string file = rig_.GetProfile().ConfigFile();
    Json config = ParseJson(ReadWholeFile(file).value_or("{}"));
    config[service]["fail"] = broken;
    if (!ReplaceFile(file, config.dump(2) + '\n')) Fail("cannot write {}", file);
    rig_.Start("Mine");
}

void Monkey::Check() {
    const auto fail = [this](const std::string& what) {
        std::string last;
        // Goes from the newest action to the oldest and puts each in front, so the message reads
        // in the order of play. With `done_` at 9 it starts at slot 17 % 8 = 1, where Note has
        // just written, and ends at slot 2, the oldest. Slots not yet filled are skipped.
        for (int back = static_cast<int>(std::size(recent_)) - 1; back >= 0; --back) {
            const std::string& action = recent_[(done_ + 1 + back) % std::size(recent_)];
            if (!action.empty()) last = action + (last.empty() ? "" : "; ") + last;
        }
        Fail("after {} actions ({}): {}", done_ + 1, last, what);
    };

    const SavegameData& live = DataManager::Instance().SavegameData;
    if (const auto bad = BadBalance(live)) fail(*bad);

    const std::string text = ToJson(live);
    std::optional<SavegameData> reread = SavegameFromJson(text);
    if (!reread) fail("the save does not read back");
    // The repair works on the copy that was read back, so the live save stays untouched. A sound
    // save gives the same text afterwards.
    RepairSavegame(*reread, DataManager::Instance());
    if (ToJson(*reread) != text) fail("repair changes the save: " + text);

    // A paused game is left for the next Act to resume.
    if (rig_.Game().IsPaused()) return;
    // Looks first and runs frames only if nothing is tappable, half a second at a time, so an
    // animation that holds the input fails only after LongestHold.
    for (std::int64_t frames = 0; !AnythingTappable(); frames += Rig::FramesPerSecond / 2) {
        if (frames >= Rig::FramesIn(LongestHold)) fail("nothing can be tapped");
        rig_.RunFrames(Rig::FramesPerSecond / 2);
    }
}

}  // namespace vosk::playtest
