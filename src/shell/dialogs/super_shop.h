#pragma once

#include "shell/dialogs/item_shop_dialog.h"

namespace vosk {

struct StoreProduct;

/// The sections of the super shop that a caller may ask it to open at. The numbers are the shop's own.
enum class ScrollViewPosition { DEFAULT, SPECIAL_OFFER, SUPER_CASH, BOOSTS, GOLD, CHESTS, SKILLS };

/// What the features ask of the super shop. The shop sells the rows of features above most of them, so they reach it by
/// this face: `Dialogs().DialogSuperShop<SuperShop>()`, or `ShowSuperShop` to open it at a section.
class SuperShop : public ItemShopDialog {
public:
    /// Where the next showing opens; it stays until it is set again.
    ScrollViewPosition currentScrollViewPosition = ScrollViewPosition::DEFAULT;
    Node* TestStoreRow = nullptr;  ///< Hidden until a developer's coupon shows it, at any time.

    void SetCurrentScrollViewPosition(ScrollViewPosition scrollTarget) { currentScrollViewPosition = scrollTarget; }

    // The grants of the three products whose contents are not in the offer table. `product` is none for a coupon.
    virtual void OnPurchasex2IncomeSuccess(const StoreProduct* product) = 0;
    virtual void OnPurchaseDailySuperCashSuccess(const StoreProduct* product) = 0;
    virtual void OnPurchasePremiumSuperCashSuccess(const StoreProduct* product) = 0;
};

void ShowSuperShop(ScrollViewPosition at);
/// The shop of boosts gives way to the super shop, from its top.
void SwitchToSuperShop();

}  // namespace vosk
