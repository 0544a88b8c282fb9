#pragma once

#include <vector>

#include "data/ordered_map.h"
#include "services/shop/store.h"
#include "shell/dialogs/super_shop.h"

namespace vosk {

class DialogChestItem;
class DialogSkillShopItem;
class DialogSuperShopIAPPanel;
class UIButtonController;
struct SuperCashPack;

/// The game's main shop, one long list: the special offers, super cash for money, income boosts and instant cash for
/// super cash with those in stock to use, and the chest and skill-point packs. It is built once and kept for the run.
class DialogSuperShop : public SuperShop {
public:
    Text* CashTypeIcon = nullptr;
    Text* TextCash = nullptr;
    Text* TextSuperCash = nullptr;
    ScrollView* scrollRect = nullptr;
    Node* contentPanel = nullptr;
    // The heads of the sections.
    Node* specialOfferRect = nullptr;
    Node* superCashRect = nullptr;
    Node* boostsRect = nullptr;
    Node* goldRect = nullptr;
    Node* chestsRect = nullptr;
    Node* skillsRect = nullptr;

    DialogSuperShopIAPPanel* StarterPack = nullptr;
    DialogSuperShopIAPPanel* InvestmentPack = nullptr;
    DialogSuperShopIAPPanel* PowerPack = nullptr;
    DialogSuperShopIAPPanel* SuperPowerPack = nullptr;
    DialogSuperShopIAPPanel* DailySuperCashPack = nullptr;
    DialogSuperShopIAPPanel* PremiumnSuperCashPack = nullptr;
    Node* IAPContent = nullptr;  ///< The rows of super cash.
    UIButtonController* ButtonOpenShop = nullptr;
    UIButtonController* ButtonDailyReward = nullptr;
    UIButtonController* ButtonCoupon = nullptr;
    UIButtonController* ButtonTest = nullptr;
    /// The double income is in force in every game, so its panel is never shown.
    DialogSuperShopIAPPanel* Incomex2Panel = nullptr;
    DialogSuperShopIAPPanel* SmallChestPack = nullptr;
    DialogSuperShopIAPPanel* BigChestPack = nullptr;
    /// The chest rows, which run their own buttons, by the kind of chest they sell.
    const OrderedMap<ChestType, DialogChestItem*>& DialogChestItems();
    DialogSuperShopIAPPanel* SmallSkillPointPack = nullptr;
    DialogSuperShopIAPPanel* BigSkillPointPack = nullptr;
    Node* ShopSkillBuyCashContent = nullptr;
    Node* ShopSkillBuySuperCashContent = nullptr;
    /// Made at the first showing; they handle their own purchases.
    std::vector<DialogSkillShopItem*> DialogSkillShopItemsCash;
    std::vector<DialogSkillShopItem*> DialogSkillShopItemsSuperCash;

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;
    /// Scrolls to the stored section, if it names one.
    void ScrollToTarget();
    /// Scrolls so that `target` sits just below the top.
    void SnapTo(const Node& target);

    void OnPurchasex2IncomeSuccess(const StoreProduct* product) override;
    void OnPurchaseDailySuperCashSuccess(const StoreProduct* product) override;
    void OnPurchasePremiumSuperCashSuccess(const StoreProduct* product) override;

protected:
    void Start() override;

private:
    void BuildOffers();
    void BuildItems();
    void OnCashChange();
    void OnSuperCashChange();
    void OnShowSkillPoint();
    void CreateSkillItems();
    DialogSkillShopItem& CreateSkillShopItem(ContinentType continentType, bool isBuyx10, bool buyWithSuperCash);
    void UpdateDataSkillPoint();
    void OnClickCoupon();
    void OnClickTest();
    void OnTestStorePurchaseSuccess(const StoreProduct& product);
    void OnTestStorePurchaseFailed(const StoreProduct& product, Store::FailureReason reason);

    void OnPurchaseSuperCashPack(const SuperCashPack& pack, const StoreProduct* product);

    OrderedMap<ChestType, DialogChestItem*> _dialogChestItems;
    bool chestItemsFound_ = false;
    /// The boost that comes with every special product. It is granted with the purchase, so that a quit before the
    /// popups have been closed loses nothing; its popup comes last.
    static const ItemsEntity::Param& BonusBoost();
    void AddBonusBoost();
    void ShowBonusBoost();
};

}  // namespace vosk
