#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/item_entities.h"
#include "services/shop/store.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogIAPContentItem;
class IAPButton;
class UIButtonController;

/// Presents one product of the store, and sells it: a special product, whose contents are fixed here, or an offer of
/// the offer table. A completed purchase closes the dialog, grants the contents and reports the purchase.
class DialogIAPContent : public BaseDialog {
public:
    /// Runs after a completed purchase has been granted and reported.
    using SuccessCallback = std::function<void(const StoreProduct& product)>;

    Image* AuraImage = nullptr;
    Image* ContentImage = nullptr;
    Image* BlackOfferChest = nullptr;  ///< The chest on sale of a black-market offer.
    Text* HotText = nullptr;           ///< Its parent is the value badge.
    Node* StarGroup = nullptr;
    Text* TextOldPrice = nullptr;
    IAPButton* buttonPurchase = nullptr;
    UIButtonController* ButtonClose = nullptr;
    Text* TitleText = nullptr;
    Text* TitleOfferText = nullptr;    ///< On a ribbon, its parent.
    Text* OfferExpiresTime = nullptr;  ///< Its parent is the row of the sale's end.
    Text* SalePercentText = nullptr;
    Node* ContentGroup = nullptr;
    SuccessCallback SuccessAction;
    std::vector<DialogIAPContentItem*> DialogIapContentItems;  ///< Kept from show to show.
    std::string IAPPackageID;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow(const std::string& packageID, SuccessCallback successCallback = {});

    /// Grants the whole product: from a completed purchase, or from a coupon, which has no `product`.
    void PurchaseProductItem(const std::string& packageID, const StoreProduct* product);

protected:
    void Awake() override;
    float OnShowScaleAmount() const override { return LargeDialogScaleAmount; }

private:
    void Update() override;

    void onPurchaseSuccess(const StoreProduct& product);
    void onPurchaseFail(const StoreProduct& product, Store::FailureReason reason);

    void ShowDoubleIncome();
    void ShowSuperCashPack(double daily, double now);
    void CreateIAPContentItems(int count);
    void CreateIAPItemFromData(const std::string& packageID);
    void UpdateExpireTimeText();
    void SetPrice(int dollars);
    void SetBadge(int times);

    /// This week's Sunday offer as it was last shown, which a purchase then grants.
    std::optional<IAPPackageEntity::Param> sundayOffer_;
};

}  // namespace vosk
