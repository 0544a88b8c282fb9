/*
 * Keeps the remaining time of started sales and of the Sunday offer up to date, frame by frame.
 * Starting a sale only writes its opening time to the saved game; the frame update turns these
 * times into ticks left, in one table for both kinds. The Sunday offer has no start of its own: it
 * follows the weekday and is drawn anew when the saved day differs from today's. Whatever has been
 * bought counts as not on sale.
 */
#include "services/shop/iap_package_controller.h"

#include <algorithm>
#include <ranges>

#include "data/constants/iap_package_id.h"
#include "shell/game.h"

namespace vosk {
namespace {

const ItemsEntity::Param& BoostItem(ItemBoostMultiple multiple, ItemBoostDuration duration) {
    return Data().BoostItemDictionary.At(multiple).At(duration);
}

constexpr double SundaySuperCashChance = 0.5;  ///< Of super cash in place of a third item.

}  // namespace

void IAPPackageController::StartSaleOffer(const std::string& packageID, Ticks delayTime) {
    const IAPPackageEntity::Param* offer = Data().IAPPackageDictionary.Find(packageID);
    if (!offer) return;
    auto& starts = Save().IAPPackageOfferStartTime;
    // A start stays in the saved game after its sale ends, so its presence alone tells that a
    // one-time offer was used.
    if (offer->SaleOneTimeOnly && starts.Contains(packageID)) return;
    // Starting a repeatable offer again replaces its start, even while its sale runs.
    starts.Set(packageID, Now() + delayTime);
}

void IAPPackageController::Update() {
    const Ticks now = Now();
    UpdateSales(now);
    UpdateHappySunday(now);
}

void IAPPackageController::UpdateSales(Ticks now) {
    const auto& bought = Save().PurchasedIAPPackage;
    // Only the starts change on the way, never the keys, so the entries are walked in place.
    for (auto& [id, start] : Save().IAPPackageOfferStartTime) {
        const IAPPackageEntity::Param* offer = Data().IAPPackageDictionary.Find(id);
        if (!offer) continue;
        Ticks remaining = 0;
        if (std::ranges::count(bought, id) == 0 && start <= now) {
            // Ticks until the end, zero or negative once it has passed; a sale of 3600 seconds
            // that opened 600 seconds ago gives 3000 seconds' worth.
            const Ticks over = start + offer->SaleDuration * TicksPerSecond - now;
            remaining = std::max<Ticks>(over, 0);
            // A repeating sale comes back the interval less its duration later. One that is no longer than its
            // duration would move its start backwards, so it stays over.
            if (over <= 0 && !offer->SaleOneTimeOnly && offer->SaleInterval > offer->SaleDuration) {
                // With a duration of 1 hour and an interval of 24, a start at hour 0 moves to hour
                // 23. It moves one step a frame, so after a long absence it may catch up over
                // several frames, with 0 remaining meanwhile.
                start += (offer->SaleInterval - offer->SaleDuration) * TicksPerSecond;
            }
        }
        PackageOfferListRemainTime.Set(id, remaining);
    }
}

void IAPPackageController::UpdateHappySunday(Ticks now) {
    static const std::string Id = IAP_PACKAGE_ID::HAPPY_SUNDAY;  // Made once: the table is read every frame.
    auto& table = PackageOfferListRemainTime;
    if (WeekdayOf(now) != Weekday::Sunday) {
        // Only an entry that exists is zeroed; the other weekdays do not create one.
        if (Ticks* remaining = table.Find(Id)) *remaining = 0;
        return;
    }
    const Ticks day = DateOf(now);
    // The day is part of the saved game, so a restart on the same Sunday keeps the contents and
    // the purchase flag.
    if (day != Save().PackageSundayTime) {
        Save().PackageSundayTime = day;
        GenerateSundayPack();
    }
    // Runs to midnight: at 18:00 six hours are left.
    table.Set(Id, Save().PackageSundayPurchased ? 0 : day + TicksPerDay - now);
}

void IAPPackageController::GenerateSundayPack() {
    SavegameData& save = Save();
    save.PackageSundayPurchased = false;
    save.PackageHappySundayItem.Clear();
    save.PackageSundaySuperCash = Rng().Value() > SundaySuperCashChance ? 100.0 * Rng().Int(5, 9) : 0;

    auto& pool = ListItemPackageSunday();
    NumberFormatter::Shuffle(pool);
    // Super cash takes the place of one item, so with the boost below the pack has four rewards
    // either way.
    const int items = save.PackageSundaySuperCash > 0 ? 2 : 3;
    for (const auto& [id, count] : pool | std::views::take(items)) save.PackageHappySundayItem.Set(id, count);
    save.PackageHappySundayItem.Set(BoostItem(ItemBoostMultiple::x100, ItemBoostDuration::Minutex5).ItemID, 1);
}

std::vector<std::pair<int, int>>& IAPPackageController::ListItemPackageSunday() {
    if (!_listItemPackageSunday.empty()) return _listItemPackageSunday;
    const auto& chests = Data().ChestItemDictionary;
    const auto& skillPoints = Data().SkillPointItemDictionary;
    _listItemPackageSunday = {
        {chests.At(ChestType::Rare).ItemID, 1},
        {chests.At(ChestType::Normal).ItemID, 3},
        {skillPoints.At(ContinentType::Grass).ItemID, 5},
        {skillPoints.At(ContinentType::Sand).ItemID, 5},
        {skillPoints.At(ContinentType::Sakura).ItemID, 5},
        {BoostItem(ItemBoostMultiple::x2, ItemBoostDuration::Hourx12).ItemID, 2},
        {BoostItem(ItemBoostMultiple::x2, ItemBoostDuration::Day).ItemID, 1},
        {BoostItem(ItemBoostMultiple::x4, ItemBoostDuration::Hourx12).ItemID, 1},
        {BoostItem(ItemBoostMultiple::x10, ItemBoostDuration::Hour).ItemID, 3},
        {BoostItem(ItemBoostMultiple::x20, ItemBoostDuration::Hour).ItemID, 1},
        {BoostItem(ItemBoostMultiple::x50, ItemBoostDuration::Minutex5).ItemID, 3},
    };
    return _listItemPackageSunday;
}

}  // namespace vosk
