#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/ordered_map.h"
#include "data/save/mine_savegame.h"
#include "engine/core/wall_clock.h"

namespace vosk {

/// A worker card.
struct CollectibleSavegame {
    int CollectibleId = 0;
    int Level = 0;  ///< 0 is not owned yet.
    int Parts = 0;  ///< Towards the next level.
};

/// An expedition on offer or under way.
struct ExpeditionSavegame {
    ExpeditionRarity Rarity{};
    std::vector<int> ItemID;      ///< Its rewards.
    engine::Ticks StartTime = 0;  ///< 0 is not started.
    std::int64_t Duration = 0;    ///< Seconds.
};

/// The saved game. An instant of 0 is not set. A copy shares its mines and expeditions with the original.
struct SavegameData {
    static constexpr double StartingCash = 10;

    ContinentType CurrentContinent() const { return ContinentType{CurrentMine / MinesPerContinent}; }
    int CurrentMineIndex() const { return CurrentMine % MinesPerContinent; }
    int CurrentMineUnlockedIndex() const { return CurrentMineUnlocked % MinesPerContinent; }

    /// The card that an area's workers wear.
    int CurrentActiveWorkerCard(ManagerArea managerArea) const {
        if (managerArea == ManagerArea::Elevator) return CurrentActiveElevatorCard;
        return managerArea == ManagerArea::Ground ? CurrentActiveGroundCard : CurrentActiveCorridorCard;
    }

    void SetActiveWorkerCard(int collectibleID, ManagerArea managerArea) {
        switch (managerArea) {
            case ManagerArea::Corridor: CurrentActiveCorridorCard = collectibleID; break;
            case ManagerArea::Ground: CurrentActiveGroundCard = collectibleID; break;
            case ManagerArea::Elevator: CurrentActiveElevatorCard = collectibleID; break;
        }
    }

    bool UseCutScene = false;  ///< Cleared on every load.
    double SavegameVersion = 0;
    engine::Ticks LastLoginTime = 0;  ///< The last pause or quit.

    int CurrentMine = 0;          ///< The mine being played: its order, and its position in `Mines`.
    int CurrentMineUnlocked = 0;  ///< The order of the newest mine.
    int CurrentContinentUnlocked = 0;
    int CurrentShaftUnlocked = 0;  ///< Shafts bought in the newest mine.

    // Unspent, and then gained over the whole game.
    double Cash = StartingCash;
    double SandCash = StartingCash;
    double SakuraCash = StartingCash;
    double SuperCash = 0;
    double CashNetworth = 0;
    double SandCashNetWorth = 0;
    double SakuraCashNetworth = 0;
    double SuperCashNetworth = 0;

    // Unspent, bought with cash, and gained over the whole game.
    int SkillPointGrass = 0;
    int SkillPointSand = 0;
    int SkillPointSakura = 0;
    int SkillPointGrassBuyCash = 0;
    int SkillPointSandBuyCash = 0;
    int SkillPointSakuraBuyCash = 0;
    int SkillPointGrassNetworth = 0;
    int SkillPointSandNetworth = 0;
    int SkillPointSakuraNetworth = 0;

    bool UnlockedLaboratory = false;
    bool UnlockedWorkshop = false;
    bool UnlockedExpedition = false;

    /// By mine order. A model keeps its mine's record alive when a prestige or a reset replaces it.
    std::vector<std::shared_ptr<MineSavegame>> Mines;

    OrderedMap<int, int> Inventory;                          ///< Item id to a count above 0.
    OrderedMap<double, engine::Ticks> BoostMultipleEndTime;  ///< By income factor.
    OrderedMap<double, engine::Ticks> BoostMultipleStartTime;
    std::vector<std::string> CouponSubmitList;  ///< Redeemed codes, in lower case.

    int DailyRewardCycleCount = 0;  ///< The day that is due next.
    engine::Ticks DailyRewardLastTime = 0;
    engine::Ticks ChestReceiveLastTime = 0;                                       ///< The last daily chests.
    int ChestReceivedFromAdDaily = 0;                                             ///< Since then.
    OrderedMap<LocalNotificationType, std::int64_t> LocalNotificationDictionary;  ///< The platform's ids.
    engine::Ticks FreeCashWatchAdEndTime = 0;

    std::vector<std::string> PurchasedIAPPackage;
    OrderedMap<std::string, engine::Ticks> IAPPackageOfferStartTime;  ///< When a product's sale opens.
    OrderedMap<int, int> PackageHappySundayItem;                      ///< Item id to count.
    engine::Ticks PackageSundayTime = 0;  ///< The midnight of the Sunday that the pack was drawn for.
    bool PackageSundayPurchased = false;
    double PackageSundaySuperCash = 0;

    OrderedMap<int, int> SkillSaveGame;  ///< Skill id to level.

    OrderedMap<int, CollectibleSavegame> CollectibleSavegames;  ///< One for each card of the table.
    bool HasOpenTutorialChest = false;
    OrderedMap<ChestType, int> ChestSavegames;  ///< Unopened.
    int CurrentActiveCorridorCard = 0;
    int CurrentActiveGroundCard = 10;
    int CurrentActiveElevatorCard = 20;

    engine::Ticks ExpeditionRefreshTime = 0;
    engine::Ticks ExpeditionLastTime = 0;
    engine::Ticks ExpeditionLastBoostTime = 0;
    std::vector<std::shared_ptr<ExpeditionSavegame>> ExpeditionChooseList;  ///< Empty until first drawn.
    std::shared_ptr<ExpeditionSavegame> CurrentExpedition;                  ///< Running or completed; may be null.

    /// The latest instant the game's clock has given. Time counts on from here and never back, so that a clock set back
    /// and right again pays nothing twice.
    engine::Ticks LatestSeenTime = 0;
};

}  // namespace vosk
