/*
 * Works out the price of an offer in whole dollars and turns it into the label that the player
 * reads.
 */
#include "services/shop/offer_price.h"

#include "data/constants/iap_package_id.h"
#include "data/constants/misc_params.h"
#include "data/data_manager.h"
#include "data/text/format.h"

namespace vosk {

int OfferValue(std::string_view packageID) {
    using namespace IAP_PACKAGE_ID;
    // These three are priced here, before the offer table is asked.
    if (packageID == X2_CASH_INCOME) return 7;
    if (packageID == DAILY_SUPER_CASH_PACKAGE) return MISC_PARAMS::DAILY_SUPER_CASH_PACKAGE_PRICE;
    if (packageID == PREMIUM_SUPER_CASH_PACKAGE) return MISC_PARAMS::PREMIUM_SUPER_CASH_PACKAGE_PRICE;
    const auto* offer = DataManager::Instance().IAPPackageDictionary.Find(std::string(packageID));
    return offer ? offer->IAPCost : 0;
}

std::string PriceLabel(int dollars) {
    // A price of 7 reads "6.99 USD".
    return ToText(static_cast<float>(dollars) - 0.01F) + " USD";
}

std::string OfferPrice(std::string_view packageID) {
    return PriceLabel(OfferValue(packageID));
}

}  // namespace vosk
