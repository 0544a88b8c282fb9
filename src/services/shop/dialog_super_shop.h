#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

struct StoreProduct;
struct SuperCashPack;

/// The sections of the super shop that a caller may ask it to open at. The numbers are the shop's own.
enum class ScrollViewPosition { DEFAULT, SPECIAL_OFFER, SUPER_CASH, BOOSTS, GOLD, CHESTS, SKILLS };

/// The shop of super cash and offers.
class DialogSuperShop : public BaseDialog {
public:
    Node* TestStoreRow = nullptr;
    /// The offer of the permanent double income, hidden once it is owned.
    Node* Incomex2Panel = nullptr;
    /// Where the next showing opens; it stays until it is set again.
    ScrollViewPosition currentScrollViewPosition = ScrollViewPosition::DEFAULT;

    void SetCurrentScrollViewPosition(ScrollViewPosition scrollTarget) { currentScrollViewPosition = scrollTarget; }

    // The grants of the three products whose contents are not in the offer table. `product` is none for a coupon.
    void OnPurchasex2IncomeSuccess(const StoreProduct* product);
    void OnPurchaseDailySuperCashSuccess(const StoreProduct* product);
    void OnPurchasePremiumSuperCashSuccess(const StoreProduct* product);

private:
    void OnPurchaseSuperCashPack(const SuperCashPack& pack, const StoreProduct* product);
    /// The bonus that comes with every special product, once its last popup has closed.
    void AddBonusBoost();
};

}  // namespace vosk
