#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/enums.h"
#include "data/ordered_map.h"
#include "data/tables/item_entities.h"
#include "engine/scene/templates.h"
#include "shell/prelude.h"

namespace vosk {

class SkillPointOffer;
class ReceiveEffect;

/// The base of the game's controllers, dialogs and scene pieces. It holds the wallet: the only code that changes the
/// player's currencies and possessions, tells the player, and runs the game controller's listeners.
///
/// A callback given to the wallet belongs to this component and is dropped if the component is gone by then.
class BaseController : public Component {
public:
    // Cash. A payment that cannot be made shows a toast and changes nothing.

    /// Adds the magnitude of `cash`.
    static void AddCash(double cash, ContinentType continent = CurrentContinent());
    static bool UseCash(double cash, ContinentType continent = CurrentContinent());
    static bool CheckEnoughCash(double amount, ContinentType continent = CurrentContinent());

    // Super cash.

    void AddSuperCash(double superCash);
    /// Asks the player first, unless `type` is `None`; or offers the shop when there is too little.
    void UseSuperCash(double superCash, SpendSuperCashType type, Callback onConfirmPurchase,
                      const ItemsEntity::Param* item = nullptr, const SkillPointOffer* skillShopItem = nullptr);
    static void UseSuperCashSuccess(double superCash, Callback onConfirmPurchase = {});
    static bool CheckEnoughSuperCash(double amount);

    // Skill points. Here and below, a callback runs when the popup closes, and never without a popup.

    /// Adds as many as the continent's lifetime cap allows.
    void AddSkillPoint(int point, ContinentType continent, bool showEffect, const Node* coinFlyStartPos = nullptr,
                       Callback callback = {});
    static bool UseSkillPoint(int point, ContinentType continent);
    static bool CheckEnoughSkillPoint(int point, ContinentType continent);

    // Items, chests and cards.

    /// Grants a boost, an instant-cash item, skill points or chests. A negative count grants nothing and only shows
    /// the popup.
    void AddItem(int itemID, bool showEffect, int count = 1, Callback callback = {});
    void UseItem(int itemID);
    /// Grants each item id its count at once, then shows the popups one after another.
    void AddMultiItem(OrderedMap<int, int> itemList, double superCashGain);
    void AddChest(ChestType chestType, int count, bool showEffect, bool showReceiveEffect, Callback callback = {});
    static bool UseChest(ChestType chestType);
    /// Pairs of a card and its new parts.
    static void AddPartsFromChest(const std::vector<std::pair<int, int>>& chestData);
    static void AddCollectibleParts(int id, int parts);

    /// Reports a purchase that has been granted; `value` is in whole dollars.
    static void PurchaseProductSuccess(const std::string& productID, const std::string& receipt, int value);

    // Reward popups.

    ReceiveEffect& CreateReceiveEffect(std::string title, const ItemsEntity::Param& item, ContinentType continent,
                                       Callback callback = {}, bool isShow = true, std::string content = {});
    ReceiveEffect& CreateReceiveEffect(std::string title, const ItemsEntity::Param& item, Callback callback = {},
                                       bool isShow = true, std::string content = {});
    ReceiveEffect& CreateReceiveEffect(std::string title, std::string_view image, std::string valueText, float scale,
                                       Callback callback = {});
    ReceiveEffect& CreateReceiveEffectSuperCash(std::string title, double superCash, Callback callback = {});

    // The current continent and mine.

    static ContinentType CurrentContinent();
    static CoinType CurrentCoinType() { return GetCoinType(CurrentContinent()); }
    static CoinType GetCoinType(ContinentType continent);
    static CoinType GetCoinType(ChestType chestType);
    static CoinType GetSkillCoinType(ContinentType continent);
    static std::string CURRENT_CASH_SPRITE();
    static std::string CURRENT_RESOURCE_SPRITE();
    static std::string CoinStringMultipleCash();
    /// One coin, or three from 48 hours on.
    static std::string CoinStringByInstantTime(std::int64_t seconds);
    static double CashFromInstantTime(std::int64_t seconds);
    static bool DailyRewardAvailable();

    static int MineOrder(int continent, int mineIndex) { return continent * MinesPerContinent + mineIndex; }
    /// The mine's income factor as it would be at that prestige count; as it is, for -1.
    static double GetMineFactor(int mineId, int prestigeCount = -1);
    static void OpenPrestigeDialog(int mineOrder);
    static void OpenPrestigeDialog(int continent, int mineIndex) {
        OpenPrestigeDialog(MineOrder(continent, mineIndex));
    }
    static void OpenPrestigeDialog();

    // Resources.

    static Node& InstantiateTemplate(std::string_view resources, Node* parent = nullptr) {
        return Instantiate(resources, parent);
    }
    template <class T>
    static T& InstantiateTemplate(std::string_view resources, Node* parent = nullptr) {
        return Instantiate<T>(resources, parent);
    }
    /// Null when there is none.
    static const Sprite* LoadSprite(std::string_view resources);
    /// The picture of a boost item.
    static const Sprite* BoostPicture(const ItemsEntity::Param& item);
    /// The pointer is over the UI.
    static bool CheckClickCanvas();

protected:
    /// Whether icons fly from the counter when this component adds super cash.
    virtual bool HasCollectEffect() const { return true; }

private:
    Callback Own(Callback callback) const;
    void ShowSkillPoints(int point, ContinentType continent, const Node* coinFlyStartPos, Callback callback);
    /// The popup pass of `AddMultiItem`, from that entry on.
    void AddItemIndex(const OrderedMap<int, int>& itemList, int index);
};

}  // namespace vosk
