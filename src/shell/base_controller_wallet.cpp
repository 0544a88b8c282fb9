/*
 * Stores each change to the player's balances and possessions in `Data()` or `Save()` and lets the
 * game controller's listeners know. `UseCash` and `UseSkillPoint` check the balance first and
 * return false without changing it. Super cash takes a detour through a dialog that calls back
 * into `UseSuperCash`. Items are sent by type to the inventory, skill points or chests, and a
 * multi-item grant stores everything before its popups follow one another through callbacks.
 */
#include "engine/scene/scene_manager.h"
#include "shell/analytics.h"
#include "shell/base_controller.h"
#include "shell/dialogs/dialog_confirm_purchase.h"
#include "shell/dialogs/dialog_not_enough_super_cash.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/game.h"
#include "shell/purchase_charges.h"
#include "shell/saturate.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

constexpr int MostFlyingSkillPoints = 20;
constexpr int MostFlyingChests = 5;

/// A second boost of the same multiplier extends the running one.
void StartBoost(const ItemsEntity::Param& item) {
    const double factor = item.CompleteIncomeIncreaseFactor;
    // With no entry for this factor, start and end are both now, and the addition below gives one
    // full run. Otherwise only the end moves: with 600 seconds left, a second 3600-second boost
    // makes it 4200, and the start stays.
    if (!Save().BoostMultipleEndTime.Contains(factor)) {
        const Ticks now = Now();
        Save().BoostMultipleStartTime.Set(factor, now);
        Save().BoostMultipleEndTime.Set(factor, now);
    }
    Save().BoostMultipleEndTime.At(factor) += item.ActiveTimeSeconds * TicksPerSecond;
}

}  // namespace

// Raises the net worth with the balance. `UseCash` lowers only the balance, so spending never
// reduces the net worth.
void BaseController::AddCash(double cash, ContinentType continent) {
    const double gain = std::abs(cash);
    Data().SetCashByContinent(Data().CashByContinent(continent) + gain, continent);
    Data().SetCashNetworthByContinent(Data().CashNetworthByContinent(continent) + gain, continent);
    Game().InvokeOnCashChangeCallback();
}

bool BaseController::UseCash(double cash, ContinentType continent) {
    const char* currency = DATA_TEXT::CASH::LIST[Index(continent)];
    if (!CheckEnoughCash(cash, continent)) {
        ShowToast(fmt::format("{} {} {}", DATA_TEXT::NOT_ENOUGH, currency, TEXT_SPRITE::SPRITE[Index(continent)]));
        return false;
    }
    Log("Use {}: {}", currency, NumberFormatter::MinifyFormat(cash));
    Data().SetCashByContinent(std::max(Data().CashByContinent(continent) - cash, 0.0), continent);
    Game().InvokeOnCashChangeCallback();
    return true;
}

bool BaseController::CheckEnoughCash(double amount, ContinentType continent) {
    return amount <= Data().CashByContinent(continent);
}

void BaseController::AddSuperCash(double superCash) {
    Log("AddSuperCash 1");
    Data().SetSuperCash(Data().SuperCash() + superCash);
    Data().SetSuperCashNetWorth(Data().SuperCashNetWorth() + superCash);
    Game().UpdateMyInfo();
    Game().InvokeOnSuperCashChangeCallback();

    const Node* counter = Scenes().FindWithTag(tags::SuperCashText);
    if (!counter || !HasCollectEffect()) return;
    Log("AddSuperCash 2");
    Game().CashFlyEffect->StartEff(counter, ItemType::AddSuperCash);
}

// After the player confirms, this runs again with `None`, so the balance is checked a second time
// in case it fell while the dialog was open.
void BaseController::UseSuperCash(double superCash, SpendSuperCashType type, Callback onConfirmPurchase,
                                  const ItemsEntity::Param* item, const SkillPointOffer* skillShopItem) {
    if (!CheckEnoughSuperCash(superCash)) return Dialogs().DialogNotEnoughSuperCash().OnShow();
    if (type == SpendSuperCashType::None) return UseSuperCashSuccess(superCash, std::move(onConfirmPurchase));

    DialogConfirmPurchase& dialog = Dialogs().DialogConfirmPurchase();
    dialog.OnShow(superCash, type, item, skillShopItem);
    // The dialog is shared, so this replaces the callback left by its previous use.
    dialog.OnClickConfirm = Own([=, this] { UseSuperCash(superCash, SpendSuperCashType::None, onConfirmPurchase); });
}

// Makes no balance check: the caller does that first, as `UseSuperCash` does. The cost is taken
// before the callback runs.
void BaseController::UseSuperCashSuccess(double superCash, Callback onConfirmPurchase) {
    Log("Use SuperCash: {}", FormatGeneral(superCash));
    Data().SetSuperCash(Data().SuperCash() - superCash);
    Game().InvokeOnSuperCashChangeCallback();
    Run(std::move(onConfirmPurchase));
}

bool BaseController::CheckEnoughSuperCash(double amount) {
    return amount <= Data().SuperCash();
}

void BaseController::AddSkillPoint(int point, ContinentType continent, bool showEffect, const Node* coinFlyStartPos,
                                   Callback callback) {
    // The cap counts points ever received, so spending frees no room. With a cap of 100 and 95
    // received, a grant of 10 is cut to 5 for the balance, the total and the popup. A total past
    // the cap gives a room of 0.
    const int total = Data().SkillPointNetworthByContinent(continent);
    const int room = std::max(Data().MaxSkillPointByContinent(continent) - total, 0);
    const int granted = std::min(point, room);
    Data().SetSkillPointByContinent(SaturatingAdd(Data().SkillPointByContinent(continent), granted), continent);
    Data().SetSkillPointNetworthByContinent(total + granted, continent);
    if (showEffect) ShowSkillPoints(granted, continent, coinFlyStartPos, std::move(callback));
    Game().InvokeOnSkillpointChangeCallback();
}

// Changes no balance, so `AddItem` can use it to show points that were granted earlier.
void BaseController::ShowSkillPoints(int point, ContinentType continent, const Node* coinFlyStartPos,
                                     Callback callback) {
    const ItemsEntity::Param shown{
        .ItemType = ItemType::AddSkillPoint, .SkillPointAmount = point, .SkillPathID = continent};
    CreateReceiveEffect(DATA_TEXT::ADD_ITEM, shown, std::move(callback));
    Game().CashFlyEffect->StartEff(GetSkillCoinType(continent), coinFlyStartPos, ItemType::AddSkillPoint,
                                   std::min(point, MostFlyingSkillPoints));
}

bool BaseController::UseSkillPoint(int point, ContinentType continent) {
    if (!CheckEnoughSkillPoint(point, continent)) {
        ShowToast(fmt::format("{} {} {}", DATA_TEXT::NOT_ENOUGH, DATA_TEXT::SKILL_POINT,
                              TEXT_SPRITE::SKILL_POINT[Index(continent)]));
        return false;
    }
    Data().SetSkillPointByContinent(Data().SkillPointByContinent(continent) - point, continent);
    Game().InvokeOnSkillpointChangeCallback();
    return true;
}

bool BaseController::CheckEnoughSkillPoint(int point, ContinentType continent) {
    return point <= Data().SkillPointByContinent(continent);
}

void BaseController::AddItem(int itemID, bool showEffect, int count, Callback callback) {
    const ItemsEntity::Param* item = Data().ItemDictionary.Find(itemID);
    if (!item) return;
    // A negative count comes from the popup pass of `AddMultiItem`. It becomes 0 here, so
    // inventory and chest counts stay as they are; skill points use the original count and flip
    // its sign, so -3 shows 3.
    const int granted = std::max(count, 0);

    switch (item->ItemType) {
        case ItemType::IncomeFactor:
        case ItemType::InstantCash:
            if (granted > 0) Save().Inventory.Set(itemID, SaturatingAdd(Save().Inventory.Get(itemID), granted));
            if (!showEffect) return;
            CreateReceiveEffect(DATA_TEXT::ADD_ITEM, *item, std::move(callback));
            return Game().InvokeOnItemChangeCallback();
        case ItemType::AddSkillPoint: {
            const auto continent = item->SkillPathID;
            if (count >= 0) return AddSkillPoint(count, continent, showEffect, nullptr, std::move(callback));
            if (showEffect) ShowSkillPoints(-count, continent, nullptr, std::move(callback));
            return Game().InvokeOnSkillpointChangeCallback();
        }
        case ItemType::AddChest: return AddChest(item->ChestType, granted, showEffect, showEffect, std::move(callback));
        default: return;
    }
}

void BaseController::UseItem(int itemID) {
    int* owned = Save().Inventory.Find(itemID);
    if (!owned || *owned <= 0) return;
    // The entry goes with its last unit, so `owned` must not be used after this line.
    if (--*owned == 0) Save().Inventory.Remove(itemID);

    ItemsEntity::Param shown = Data().ItemDictionary.At(itemID);
    if (shown.ItemType == ItemType::IncomeFactor) {
        StartBoost(shown);
    } else if (shown.ItemType == ItemType::InstantCash) {
        // The cash is worked out once, so the popup shows the amount that is added. The right side
        // is built before `shown` is overwritten and can still read the old `InstantCashTime`.
        shown = {.ItemType = ItemType::AddCashAmount, .InstantCashAmount = CashFromInstantTime(shown.InstantCashTime)};
        AddCash(shown.InstantCashAmount);
    }
    CreateReceiveEffect(DATA_TEXT::USE_ITEM, shown);
    Game().InvokeOnItemChangeCallback();
}

void BaseController::AddMultiItem(OrderedMap<int, int> itemList, double superCashGain) {
    for (const auto& [itemID, count] : itemList) AddItem(itemID, false, count);
    if (superCashGain <= 0) return AddItemIndex(itemList, 0);
    AddSuperCash(superCashGain);
    CreateReceiveEffectSuperCash(DATA_TEXT::ADD_ITEM, superCashGain,
                                 [this, itemList = std::move(itemList)] { AddItemIndex(itemList, 0); });
}

// A chain, not a loop, as each popup waits for the one before it to close. For {4: 2, 7: 3} it
// calls `AddItem(4, true, -2)`, then on closing `AddItem(7, true, -3)`, then stops at index 2.
// Each callback copies the list so that it does not depend on the caller's.
void BaseController::AddItemIndex(const OrderedMap<int, int>& itemList, int index) {
    if (index >= itemList.Count()) return;
    const auto [itemID, count] = itemList.begin()[index];
    AddItem(itemID, true, -count, [this, itemList, index] { AddItemIndex(itemList, index + 1); });
}

void BaseController::AddChest(ChestType chestType, int count, bool showEffect, bool showReceiveEffect,
                              Callback callback) {
    int& owned = Save().ChestSavegames.GetOrAdd(chestType);
    owned = SaturatingAdd(owned, count);
    if (showEffect) {
        // The popup pass sends a count of 0, which still flies one chest; a count of 12 flies 5.
        Game().CashFlyEffect->StartEff(GetCoinType(chestType), nullptr, ItemType::AddChest,
                                       std::clamp(count, 1, MostFlyingChests));
    }
    if (showReceiveEffect) {
        CreateReceiveEffect(DATA_TEXT::ADD_ITEM, {.ItemType = ItemType::AddChest, .ChestType = chestType},
                            std::move(callback));
    }
    Game().InvokeOnChestChangeCallback();
}

bool BaseController::UseChest(ChestType chestType) {
    int* owned = Save().ChestSavegames.Find(chestType);
    if (!owned || *owned <= 0) return false;
    --*owned;
    Game().InvokeOnChestChangeCallback();
    return true;
}

// Listeners run once, after the last card; `AddCollectibleParts` does not run them itself.
void BaseController::AddPartsFromChest(const std::vector<std::pair<int, int>>& chestData) {
    for (const auto& [id, parts] : chestData) AddCollectibleParts(id, parts);
    Game().InvokeOnWorkshopChangeCallback();
}

// Pools the new parts with the stored ones and buys levels while they last. With 5 stored and 20
// new, and the next levels costing 10 and 20, the card rises one level and stores 15. At the
// maximum level, parts left over are not stored.
void BaseController::AddCollectibleParts(int id, int parts) {
    CollectibleSavegame& card = Save().CollectibleSavegames.At(id);
    const auto& levels = Data().CollectibleLevelsDictionary.At(id);
    while (card.Level < Data().CollectiblesDictionary.At(id).MaxLevel) {
        // Taking the stored parts out leaves 0 behind, so later rounds do not count them twice.
        parts = SaturatingAdd(parts, std::exchange(card.Parts, 0));
        const int required = levels.At(card.Level + 1).PartsRequired;
        if (parts < required) {
            card.Parts = parts;
            return;
        }
        parts -= required;
        ++card.Level;
    }
}

void BaseController::PurchaseProductSuccess(const std::string& productID, const std::string& receipt, int value) {
    Log("{} {}", productID, value);
    Analytics().LogEventPurchase(productID, value);
    Use<PurchaseCharges>().ChargeIAP(productID, receipt, value);
    // Packs two numbers into one: mine 3 with 7 open shafts gives 307. They stay distinct while
    // the shaft count is below 100.
    Analytics().LogEvent(productID, "tier", Game().OpenShaftCount() + Save().CurrentMine * 100);
}

}  // namespace vosk
