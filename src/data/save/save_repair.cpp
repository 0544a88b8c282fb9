/*
 * Brings a savegame within the limits set by the master tables and constants, changing it in
 * place. Plain numbers are clamped first, then mines, items, skills, cards and expeditions are
 * checked against the tables, and the latest seen instant is raised last. The order matters: later
 * steps dereference pointers and look up rows that earlier ones have made sure of. Mines and
 * expeditions are held by shared pointer, so their repairs also show in any copy of the save that
 * shares them.
 */
#include "data/save/save_repair.h"

#include <algorithm>

#include "data/constants/const.h"
#include "data/constants/misc_params.h"
#include "data/save/savegame_data.h"
#include "data/save/stored_fields.h"
#include "data/tables/master_data.h"

namespace vosk {
namespace {

// Far beyond any real game, and far enough from the limits of their types to be added to.
constexpr int LargestCount = 1'000'000'000;
constexpr engine::Ticks LatestInstant = 3'652'059 * engine::TicksPerDay;  // The end of the year 9999.

constexpr int LastBarrierState = 2;

// The type is deduced from `value` alone, so plain int bounds also work for wider fields. Should
// `most` fall below `least`, the result is `least`.
template <class T>
void Clamp(T& value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
    value = std::max(least, std::min(value, most));
}

/// No amount, count or instant of a record is ever negative.
template <class Record>
void RepairNumbers(Record& record) {
    StoredFields::Visit(record, []<class Field>(const char*, Field& field) {
        // The argument order matters: `std::max` returns its first argument when the comparison
        // fails, so not-a-number becomes 0.
        if constexpr (std::is_same_v<Field, double>) field = std::max(0.0, field);
        if constexpr (std::is_same_v<Field, int>) Clamp(field, 0, LargestCount);
        if constexpr (std::is_same_v<Field, engine::Ticks>) Clamp(field, 0, LatestInstant);
    });
}

void RepairInstants(auto& instants) {
    for (auto& [key, instant] : instants) Clamp(instant, 0, LatestInstant);
}

void RepairHires(MineSavegame& mine, ManagerArea area, const MasterData& tables) {
    MineSavegame::Managers& hired = mine.ManagerDictionary(area);
    // The null test comes first because the last test dereferences the manager. The upper bound
    // keeps `buyOrder + 1` below within `LargestCount`.
    hired.RemoveIf([&](int buyOrder, const auto& manager) {
        return !manager || buyOrder < 0 || buyOrder >= LargestCount ||
               !tables.ManagerParams.Contains(manager->ManagerID);
    });
    for (const auto& [buyOrder, manager] : hired) {
        RepairNumbers(*manager);
        // The map key wins over the number stored in the manager. The area's counter then ends
        // above every key: with keys 0 and 4, a counter of 3 becomes 5.
        manager->BuyOrder = buyOrder;
        mine.ManagerOrder(area) = std::max(mine.ManagerOrder(area), buyOrder + 1);
    }
}

void RepairMine(MineSavegame& mine, int order, const MasterData& tables) {
    // Read before `RepairNumbers`, which raises negative ints to 0: a seat of -1 would then name
    // the manager with buy order 0.
    const int elevatorSeat = mine.ElevatorCurrentManager;
    const int groundSeat = mine.GroundCurrentManager;
    RepairNumbers(mine);

    // The position in the list decides which mine this is, whatever the record says. The prestige
    // lookup below needs the corrected `MineIndex`.
    mine.ContinentIndex = order / MinesPerContinent;
    mine.MineIndex = order % MinesPerContinent;
    const auto* prestiges = tables.MineFactorsEntityParams.Find(mine.MineIndex);
    // Without a table row, or with an empty one, the count becomes 0.
    Clamp(mine.PrestigeCount, 0, prestiges ? prestiges->Count() - 1 : 0);
    Clamp(mine.MileStoneUnlockState, 0, LastBarrierState);

    Clamp(mine.ElevatorLevel, 0, MISC_PARAMS::ELEVATOR_MAX_LEVEL);
    Clamp(mine.GroundLevel, 0, MISC_PARAMS::WAREHOUSE_MAX_LEVEL);
    if (mine.CorridorLevel.size() > MISC_PARAMS::CORRIDOR_MAX_TIER)
        mine.CorridorLevel.resize(MISC_PARAMS::CORRIDOR_MAX_TIER);
    bool boughtBelow = false;  // Shafts are bought from the top down, without gaps.
    // Walks from the deepest shaft up, so that a bought shaft forces at least level 1 on those
    // above it: levels 3, 0, 2, 0 become 3, 1, 2, 0.
    for (auto level = mine.CorridorLevel.rbegin(); level != mine.CorridorLevel.rend(); ++level) {
        Clamp(*level, boughtBelow ? 1 : 0, MISC_PARAMS::CORRIDOR_MAX_LEVEL);
        boughtBelow = *level > 0;
    }

    for (const ManagerArea area : AllAreas) RepairHires(mine, area, tables);
    // Seats are looked up only after the hires are repaired, so a dropped manager cannot be seated
    // again.
    mine.SetElevatorManagerSavegame(mine.ElevatorManagerDictionary.Get(elevatorSeat));
    mine.SetGroundManagerSavegame(mine.GroundManagerDictionary.Get(groundSeat));
    // Tiers count from 1: with four shafts, tiers 1 to 4 may stay and 0 or 5 go. The list must
    // already have its final size here.
    mine.CorridorCurrentManager.RemoveIf([&mine](int tier, int buyOrder) {
        return tier < 1 || tier > std::ssize(mine.CorridorLevel) || !mine.CorridorManagerDictionary.Contains(buyOrder);
    });
}

void RepairMines(SavegameData& save, const MasterData& tables) {
    // At least one mine remains, so an empty save gets its first mine and `back()` below is valid.
    const int count = static_cast<int>(std::clamp<std::size_t>(save.Mines.size(), 1, MineCount));
    save.Mines.resize(count);
    for (int order = 0; order < count; ++order) {
        if (!save.Mines[order]) save.Mines[order] = MineSavegame::Create(order);
        RepairMine(*save.Mines[order], order, tables);
    }
    // The list's length is the authority on progress: seven mines make 6 the newest order,
    // whatever was stored.
    save.CurrentMineUnlocked = count - 1;
    Clamp(save.CurrentMine, 0, save.CurrentMineUnlocked);
    // Relies on `RepairMine` having set the last mine's `ContinentIndex`.
    Clamp(save.CurrentContinentUnlocked, save.Mines.back()->ContinentIndex, ContinentCount - 1);
    Clamp(save.CurrentShaftUnlocked, 0, MISC_PARAMS::CORRIDOR_MAX_TIER);
}

void RepairItems(SavegameData& save, const MasterData& tables) {
    for (OrderedMap<int, int>* items : {&save.Inventory, &save.PackageHappySundayItem}) {
        items->RemoveIf([&](int id, int count) { return count <= 0 || !tables.ItemDictionary.Contains(id); });
        for (auto& [id, count] : *items) Clamp(count, 1, LargestCount);
    }

    for (auto* instants : {&save.BoostMultipleEndTime, &save.BoostMultipleStartTime}) {
        instants->RemoveIf([&](double factor, engine::Ticks) {
            // A factor must match a table entry exactly, so a key that is not-a-number is dropped
            // too.
            return std::ranges::none_of(tables.BoostItemDictionary,
                                        [factor](const auto& boosts) { return Index(boosts.first) == factor; });
        });
        RepairInstants(*instants);
    }

    save.IAPPackageOfferStartTime.RemoveIf(
        [&](const std::string& product, engine::Ticks) { return !tables.IAPPackageDictionary.Contains(product); });
    RepairInstants(save.IAPPackageOfferStartTime);

    if (!tables.DailyRewardList.Contains(save.DailyRewardCycleCount)) save.DailyRewardCycleCount = 0;
}

void RepairSkills(SavegameData& save, const MasterData& tables) {
    save.SkillSaveGame.RemoveIf([&](int id, int level) { return level <= 0 || !tables.SkillDictionary.Contains(id); });
    // `At` relies on the removal above, which leaves only ids that the table holds.
    for (auto& [id, level] : save.SkillSaveGame) Clamp(level, 1, tables.SkillDictionary.At(id).MaxLevel);
}

void RepairCards(SavegameData& save, const MasterData& tables) {
    save.CollectibleSavegames.RemoveIf(
        [&](int id, const auto&) { return !tables.CollectiblesDictionary.Contains(id); });
    for (const auto& [id, row] : tables.CollectiblesDictionary) {
        // Adds a record for any card the save lacks. A starter card then gets level 1, while other
        // new cards stay at 0, not owned.
        CollectibleSavegame& card = save.CollectibleSavegames.GetOrAdd(id);
        RepairNumbers(card);
        card.CollectibleId = id;
        Clamp(card.Level, row.IsStarter() ? 1 : 0, row.MaxLevel);
    }

    for (const ManagerArea area : AllAreas) {
        const int worn = save.CurrentActiveWorkerCard(area);
        const auto* row = tables.CollectiblesDictionary.Find(worn);
        // A worn card must exist, belong to this area and be owned. Otherwise the area gets the
        // default of a fresh save, such as 10 for the ground. The loop above guarantees the entry
        // that `At` reads.
        if (row && row->CollectibleType == area && save.CollectibleSavegames.At(worn).Level > 0) continue;
        save.SetActiveWorkerCard(SavegameData{}.CurrentActiveWorkerCard(area), area);
    }

    save.ChestSavegames.RemoveIf([&](ChestType type, int) { return !tables.ChestDictionary.Contains(type); });
    for (auto& [type, count] : save.ChestSavegames) Clamp(count, 0, LargestCount);
}

void RepairExpeditions(SavegameData& save, const MasterData& tables) {
    const auto repair = [&tables](std::shared_ptr<ExpeditionSavegame>& expedition) {
        if (expedition && !tables.ExpeditionDictionary.Contains(expedition->Rarity)) expedition.reset();
        if (!expedition) return;
        RepairNumbers(*expedition);
        Clamp(expedition->Duration, 0, LargestCount);
        // Unknown rewards are removed singly; the expedition stays, even with none left.
        std::erase_if(expedition->ItemID, [&](int id) { return !tables.ItemDictionary.Contains(id); });
    };
    repair(save.CurrentExpedition);
    std::ranges::for_each(save.ExpeditionChooseList, repair);
    // A choice with a hole in it is drawn anew.
    if (std::ranges::count(save.ExpeditionChooseList, nullptr) > 0) save.ExpeditionChooseList.clear();
}

/// Every instant that a save keeps as past was given by the game's clock, even in a save from before it kept its
/// latest.
void RepairSeenTime(SavegameData& save) {
    engine::Ticks& latest = save.LatestSeenTime;
    const auto seen = [&latest](engine::Ticks instant) { latest = std::max(latest, instant); };
    // End times and sale openings are left out, since they may lie ahead of the clock and would
    // push it forward.
    for (const engine::Ticks instant :
         {save.LastLoginTime, save.DailyRewardLastTime, save.ChestReceiveLastTime, save.ExpeditionRefreshTime,
          save.ExpeditionLastTime, save.ExpeditionLastBoostTime, save.PackageSundayTime})
        seen(instant);
    if (save.CurrentExpedition) seen(save.CurrentExpedition->StartTime);
    for (const auto& [factor, start] : save.BoostMultipleStartTime) seen(start);
    // Mines and managers are dereferenced unchecked, as the earlier repairs left no null among
    // them.
    for (const auto& mine : save.Mines) {
        seen(mine->MineLastTimeVisit);
        seen(mine->MileStoneStartTime);
        for (const ManagerArea area : AllAreas) {
            for (const auto& [buyOrder, manager] : mine->ManagerDictionary(area)) seen(manager->TimeActiveSkill);
        }
    }
}

}  // namespace

void RepairSavegame(SavegameData& save, const MasterData& tables) {
    RepairNumbers(save);
    RepairMines(save, tables);
    RepairItems(save, tables);
    RepairSkills(save, tables);
    RepairCards(save, tables);
    RepairExpeditions(save, tables);
    // Must follow the clamping, or a damaged instant beyond `LatestInstant` would become the
    // latest seen time.
    RepairSeenTime(save);
    save.UseCutScene = false;
    save.SavegameVersion = CONST::CURRENT_VERSION;
}

}  // namespace vosk
