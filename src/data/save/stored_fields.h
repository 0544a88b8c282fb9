/*
 * Ties each saved record type to the text keys of its fields, so that code which walks a record
 * need not name the fields itself. A caller passes a record and a generic callable to `Visit`; the
 * record's type picks the overload, which hands over the fields one after another by reference. A
 * const record yields const fields to read from, and a mutable one yields fields that can be
 * assigned, so one list can serve both directions. No state is kept between calls.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "data/save/savegame_data.h"
#include "data/save/setting_data.h"

namespace vosk {

// With an `auto&` parameter a const argument makes `T` a const type, so stripping the const lets
// one overload take `const MineSavegame` and `MineSavegame` alike. The match is exact: a class
// derived from the record does not satisfy it.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

/// Calls `visit(key, field)` for the stored fields of a record, in their stored order. Saved games hold these keys.
struct StoredFields {
    // The constraint names one record type for each overload, so no call is ambiguous. `visit` is
    // taken by value: a visitor that counts or collects must refer to its results, for changes to
    // its own members are lost with the copy.
    static void Visit(MaybeConst<ManagerSavegame> auto& manager, auto visit) {
        visit("ManagerID", manager.ManagerID);
        visit("ManagerName", manager.ManagerName);
        visit("BuyOrder", manager.BuyOrder);
        visit("TimeActiveSkill", manager.TimeActiveSkill);
    }

    // Keys are plain literals, not derived from the members. `CollectibleId` here and `ManagerID`
    // above differ in the case of the last letter, and each must stay as it is even if a member is
    // renamed.
    static void Visit(MaybeConst<CollectibleSavegame> auto& card, auto visit) {
        visit("CollectibleId", card.CollectibleId);
        visit("Level", card.Level);
        visit("Parts", card.Parts);
    }

    static void Visit(MaybeConst<ExpeditionSavegame> auto& expedition, auto visit) {
        visit("Rarity", expedition.Rarity);
        visit("ItemID", expedition.ItemID);
        visit("StartTime", expedition.StartTime);
        visit("Duration", expedition.Duration);
    }

    // The callable is instantiated for each field type in the record, so a visitor has to accept
    // them all, from numbers to the manager dictionaries at the end. A type it cannot take is a
    // compile error, not a skipped field.
    static void Visit(MaybeConst<MineSavegame> auto& mine, auto visit) {
        visit("ContinentIndex", mine.ContinentIndex);
        visit("MineIndex", mine.MineIndex);
        visit("PrestigeCount", mine.PrestigeCount);
        visit("IdleCash", mine.IdleCash);
        visit("IdleBonusCashGain", mine.IdleBonusCashGain);
        visit("MineLastTimeVisit", mine.MineLastTimeVisit);
        visit("MineBoostx2EndTime", mine.MineBoostx2EndTime);
        visit("MileStoneUnlockState", mine.MileStoneUnlockState);
        visit("MileStoneStartTime", mine.MileStoneStartTime);
        visit("AdMileStoneCount", mine.AdMileStoneCount);
        visit("AdMileStoneEndTime", mine.AdMileStoneEndTime);
        visit("ElevatorLevel", mine.ElevatorLevel);
        visit("GroundLevel", mine.GroundLevel);
        visit("CorridorLevel", mine.CorridorLevel);
        visit("CorridorManagerOrder", mine.CorridorManagerOrder);
        visit("ElevatorManagerOrder", mine.ElevatorManagerOrder);
        visit("GroundManagerOrder", mine.GroundManagerOrder);
        visit("ElevatorCurrentManager", mine.ElevatorCurrentManager);
        visit("GroundCurrentManager", mine.GroundCurrentManager);
        visit("CorridorCurrentManager", mine.CorridorCurrentManager);
        // The three dictionaries are passed whole, under one key each. What they hold is left to
        // the visitor to walk.
        visit("CorridorManagerDictionary", mine.CorridorManagerDictionary);
        visit("ElevatorManagerDictionary", mine.ElevatorManagerDictionary);
        visit("GroundManagerDictionary", mine.GroundManagerDictionary);
    }

    // A new field needs a line here as well as in the record; a member without one is never shown
    // to a visitor, and nothing reports the omission.
    static void Visit(MaybeConst<SavegameData> auto& save, auto visit) {
        visit("UseCutScene", save.UseCutScene);
        visit("SavegameVersion", save.SavegameVersion);
        visit("LastLoginTime", save.LastLoginTime);
        visit("CurrentMine", save.CurrentMine);
        visit("CurrentMineUnlocked", save.CurrentMineUnlocked);
        visit("CurrentContinentUnlocked", save.CurrentContinentUnlocked);
        visit("CurrentShaftUnlocked", save.CurrentShaftUnlocked);
        visit("Cash", save.Cash);
        visit("SandCash", save.SandCash);
        visit("SakuraCash", save.SakuraCash);
        visit("SuperCash", save.SuperCash);
        visit("CashNetworth", save.CashNetworth);
        // This key has a capital W where `CashNetworth` and the other totals have a small one.
        // Making them alike would change the stored key.
        visit("SandCashNetWorth", save.SandCashNetWorth);
        visit("SakuraCashNetworth", save.SakuraCashNetworth);
        visit("SuperCashNetworth", save.SuperCashNetworth);
        visit("SkillPointGrass", save.SkillPointGrass);
        visit("SkillPointSand", save.SkillPointSand);
        visit("SkillPointSakura", save.SkillPointSakura);
        visit("SkillPointGrassBuyCash", save.SkillPointGrassBuyCash);
        visit("SkillPointSandBuyCash", save.SkillPointSandBuyCash);
        visit("SkillPointSakuraBuyCash", save.SkillPointSakuraBuyCash);
        visit("SkillPointGrassNetworth", save.SkillPointGrassNetworth);
        visit("SkillPointSandNetworth", save.SkillPointSandNetworth);
        visit("SkillPointSakuraNetworth", save.SkillPointSakuraNetworth);
        visit("UnlockedLaboratory", save.UnlockedLaboratory);
        visit("UnlockedWorkshop", save.UnlockedWorkshop);
        visit("UnlockedExpedition", save.UnlockedExpedition);
        // `Visit` does not descend by itself: the visitor gets the `Mines` member once and has to
        // call `Visit` again for the records within.
        visit("Mines", save.Mines);
        visit("Inventory", save.Inventory);
        visit("BoostMultipleEndTime", save.BoostMultipleEndTime);
        visit("BoostMultipleStartTime", save.BoostMultipleStartTime);
        visit("CouponSubmitList", save.CouponSubmitList);
        visit("DailyRewardCycleCount", save.DailyRewardCycleCount);
        visit("DailyRewardLastTime", save.DailyRewardLastTime);
        visit("ChestReceiveLastTime", save.ChestReceiveLastTime);
        visit("ChestReceivedFromAdDaily", save.ChestReceivedFromAdDaily);
        visit("LocalNotificationDictionary", save.LocalNotificationDictionary);
        visit("FreeCashWatchAdEndTime", save.FreeCashWatchAdEndTime);
        visit("PurchasedIAPPackage", save.PurchasedIAPPackage);
        visit("IAPPackageOfferStartTime", save.IAPPackageOfferStartTime);
        visit("PackageHappySundayItem", save.PackageHappySundayItem);
        visit("PackageSundayTime", save.PackageSundayTime);
        visit("PackageSundayPurchased", save.PackageSundayPurchased);
        visit("PackageSundaySuperCash", save.PackageSundaySuperCash);
        visit("SkillSaveGame", save.SkillSaveGame);
        visit("CollectibleSavegames", save.CollectibleSavegames);
        visit("HasOpenTutorialChest", save.HasOpenTutorialChest);
        visit("ChestSavegames", save.ChestSavegames);
        visit("CurrentActiveCorridorCard", save.CurrentActiveCorridorCard);
        visit("CurrentActiveGroundCard", save.CurrentActiveGroundCard);
        visit("CurrentActiveElevatorCard", save.CurrentActiveElevatorCard);
        visit("ExpeditionRefreshTime", save.ExpeditionRefreshTime);
        visit("ExpeditionLastTime", save.ExpeditionLastTime);
        visit("ExpeditionLastBoostTime", save.ExpeditionLastBoostTime);
        visit("ExpeditionChooseList", save.ExpeditionChooseList);
        visit("CurrentExpedition", save.CurrentExpedition);
        visit("LatestSeenTime", save.LatestSeenTime);
    }

    // The fields are private, and `SettingData` names this struct a friend for their sake. A
    // visitor that writes through these references bypasses `Set`, so `OnValueChanged` does not
    // run. The keys lack the members' trailing underscore.
    static void Visit(MaybeConst<SettingData> auto& settings, auto visit) {
        visit("HasLikeFanpage", settings.hasLikeFanpage_);
        visit("Sound", settings.sound_);
        visit("Music", settings.music_);
        visit("Notification", settings.notification_);
    }
};

}  // namespace vosk
