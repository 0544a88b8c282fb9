/*
 * Holds the fixed table of titles and pictures for the products of the offer dialog and searches
 * it by product id. The table is a compile-time constant, so the entries that a search hands out
 * stay valid for the whole run and nobody has to free them.
 */
#include "services/shop/offer_look.h"

#include <algorithm>
#include <array>

#include "data/constants/data_resources.h"
#include "data/constants/iap_package_id.h"

namespace vosk {
namespace {

using namespace IAP_PACKAGE_ID;
using namespace DATA_RESOURCES::IMAGE;

// The size has to match the rows: a larger one would add rows whose productID is null, which the
// comparison in Find cannot take. A row that names no chest gets null for it.
constexpr std::array<OfferLook, 18> Looks{{
    {X2_CASH_INCOME, "2x Cash Income", DIALOG_SHOP_CONTENT_X2_IDLE_CASH},
    {DAILY_SUPER_CASH_PACKAGE, "Daily Super Cash Pack", DIALOG_SHOP_CONTENT_DAILY_SUPER_CASH},
    {PREMIUM_SUPER_CASH_PACKAGE, "Premium Super Cash Pack", DIALOG_SHOP_CONTENT_PREMIUM_SUPER_CASH},
    {STARTER_1, "Starter Pack", DIALOG_SHOP_CONTENT_STARTER},
    {GOLD_1, "Gold Pack", DIALOG_SHOP_CONTENT_IDLE},
    {RUBY_1, "Ruby Pack", DIALOG_SHOP_CONTENT_RUBY},
    {SAND_1, "Sand Pack", DIALOG_SHOP_CONTENT_SAND},
    {SAKURA_1, "Sakura Pack", DIALOG_SHOP_CONTENT_SAKURA},
    {EPIC_CHEST, "Epic Chest", DIALOG_SHOP_CONTENT_BLACK_MARKET, HOT_ITEM_EPIC},
    {LEGEND_CHEST, "Legend Chest", DIALOG_SHOP_CONTENT_BLACK_MARKET, HOT_ITEM_LEGEND},
    {SMALL_SKILL_POINT, "Small Skill Pack", DIALOG_SHOP_CONTENT_SMALL_SKILL},
    {BIG_SKILL_POINT, "Big Skill Pack", DIALOG_SHOP_CONTENT_BIG_SKILL},
    {HAPPY_SUNDAY, "Happy Sunday Offer", DIALOG_SHOP_CONTENT_SUNDAY},
    {INVESTMENT_PACKAGE, "Investment Pack", DIALOG_SHOP_CONTENT_INVESTMENT},
    {POWER_PACKAGE, "Power Pack", DIALOG_SHOP_CONTENT_POWER},
    {SUPER_POWER_PACKAGE, "Super Power Pack", DIALOG_SHOP_CONTENT_SUPER_POWER},
    {SMALL_CHEST_PACKAGE, "Small Chest Pack", DIALOG_SHOP_CONTENT_SMALL_CHEST},
    {BIG_CHEST_PACKAGE, "Big Chest Pack", DIALOG_SHOP_CONTENT_BIG_CHEST},
}};

}  // namespace

const OfferLook* OfferLook::Find(std::string_view productID) {
    // Compares the text of the ids, not their addresses, row by row.
    const auto* found = std::ranges::find(Looks, productID, &OfferLook::productID);
    return found == Looks.end() ? nullptr : found;
}

}  // namespace vosk
