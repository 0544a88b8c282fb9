#include "services/shop/dialog_iap_content.h"

#include "data/constants/iap_package_id.h"
#include "services/shop/dialog_super_shop.h"
#include "shell/game.h"

namespace vosk {

void DialogIAPContent::PurchaseProductItem(const std::string& packageID, const StoreProduct* product) {
    if (packageID == IAP_PACKAGE_ID::X2_CASH_INCOME)
        return Dialogs().DialogSuperShop().OnPurchasex2IncomeSuccess(product);
    if (packageID == IAP_PACKAGE_ID::DAILY_SUPER_CASH_PACKAGE) {
        return Dialogs().DialogSuperShop().OnPurchaseDailySuperCashSuccess(product);
    }
    if (packageID == IAP_PACKAGE_ID::PREMIUM_SUPER_CASH_PACKAGE) {
        return Dialogs().DialogSuperShop().OnPurchasePremiumSuperCashSuccess(product);
    }

    const IAPPackageEntity::Param* package = Data().IAPPackageDictionary.Find(packageID);
    if (!package) return;
    Save().PurchasedIAPPackage.push_back(packageID);
    if (packageID == IAP_PACKAGE_ID::HAPPY_SUNDAY) Save().PackageSundayPurchased = true;
    AddMultiItem(package->ItemList, package->SuperCashGain);
}

}  // namespace vosk
