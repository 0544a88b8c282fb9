/*
 * Sells a fixed list of products through a confirmation sheet. `Purchase` refuses at once if the
 * store is set to fail or the id is unknown; otherwise the two answers on the sheet lead to
 * `complete` or `fail`. Both write to the event log straight away and post the caller's callback
 * to the queue. A completed purchase carries the receipt that `Receipt` makes up.
 */
#include "platform/standins/local_store.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "data/text/format.h"
#include "engine/core/wall_clock.h"
#include "platform/standins/stand_in_sheet.h"
#include "services/shop/offer_price.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;
using Type = Store::ProductType;
using namespace ui;

// One product for sale. The id is what ties it to `Purchase` and to `OfferValue`.
struct Listing {
    const char* id;
    Type type;
    const char* title;
    int dollars;  ///< The price is a cent less. 0 for a product of the offer dialog, which has its own.
};

// Super cash in rising amounts, the offers of the table, the three special products and the test product.
constexpr std::array<Listing, 25> Listings{{
    {"supercash.package1", Type::Consumable, "300 Super Cash", 2},
    {"supercash.package2", Type::Consumable, "800 Super Cash", 5},
    {"supercash.package3", Type::Consumable, "1,700 Super Cash", 10},
    {"supercash.package4", Type::Consumable, "3,600 Super Cash", 23},
    {"supercash.package5", Type::Consumable, "9,500 Super Cash", 50},
    {"supercash.package6", Type::Consumable, "20,000 Super Cash", 100},
    {"package.starter1", Type::Consumable, "Starter Pack", 0},
    {"pack.investment", Type::Consumable, "Investment Pack", 0},
    {"pack.power_pack", Type::Consumable, "Power Pack", 0},
    {"pack.super_power_pack", Type::Consumable, "Super Power Pack", 0},
    {"package.smallskillpoint", Type::Consumable, "Small Skill Pack", 0},
    {"pack.small_chest_pack", Type::Consumable, "Small Chest Pack", 0},
    {"pack.big_chest_pack", Type::Consumable, "Big Chest Pack", 0},
    {"package.happysunday", Type::Consumable, "Happy Sunday Offer", 0},
    {"package.gold1", Type::Consumable, "Gold Pack", 0},
    {"package.ruby1", Type::Consumable, "Ruby Pack", 0},
    {"package.sand1", Type::Consumable, "Sand Pack", 0},
    {"package.sakura1", Type::Consumable, "Sakura Pack", 0},
    {"package.epicchest", Type::Consumable, "Epic Chest", 0},
    {"package.legendchest", Type::Consumable, "Legend Chest", 0},
    {"package.bigskillpoint", Type::Consumable, "Big Skill Pack", 0},
    {"x2.cashincome", Type::NonConsumable, "2x Cash Income", 0},
    {"pack.daily_super_cash_pack", Type::Consumable, "Daily Super Cash Pack", 0},
    {"pack.premium_super_cash_pack", Type::Consumable, "Premium Super Cash Pack", 0},
    {"test.product", Type::Consumable, "Test Product", 1},
}};

// Compares the text of the ids, not their addresses. The pointer leads into the constant table and
// so stays valid; it is null for an unknown id.
const Listing* Find(const std::string& id) {
    const auto* found = std::ranges::find(Listings, id, &Listing::id);
    return found == Listings.end() ? nullptr : found;
}

std::string PriceOf(const Listing& listing) {
    // For example, `supercash.package3` passes its own 10 to the label, while `pack.investment`
    // has 0 and is looked up by id in `OfferValue`.
    return PriceLabel(listing.dollars > 0 ? listing.dollars : OfferValue(listing.id));
}

}  // namespace

LocalStore::LocalStore(const StandInContext& context)
    : events_(context.events), queue_(context.queue), fails_(context.config.Section("store").GetBool("fail")) {
    // The catalogue gets ids and types only; titles and prices are read from the table when a
    // sheet opens.
    for (const Listing& listing : Listings) catalogue_.push_back({listing.id, listing.type});
}

void LocalStore::Purchase(const engine::Object& owner, const std::string& productID, OnComplete onComplete,
                          OnFail onFail) {
    // Recorded before the checks, so a refused purchase leaves two entries: `purchase`, then
    // `failed`.
    Record("purchase", productID);
    // Shared by the early refusals and the sheet's cancel button; only the reason tells them
    // apart, and it picks the word for the log. The product handed back holds just the id, with no
    // transaction or receipt.
    auto fail = [this, productID, tell = engine::Guarded(owner, std::move(onFail))](FailureReason reason) mutable {
        Record(reason == FailureReason::UserCancelled ? "cancelled" : "failed", productID);
        queue_.Post([tell, reason, product = StoreProduct{.id = productID}]() mutable { tell(product, reason); });
    };
    const Listing* listing = Find(productID);
    // Checked before the lookup's result, so with `fail` set even an unknown id is answered with
    // `PurchasingUnavailable`.
    if (fails_) return fail(FailureReason::PurchasingUnavailable);
    if (!listing) return fail(FailureReason::ProductUnavailable);

    // Captures by value, as the sheet calls this after `Purchase` has returned. The captured
    // `this` means that the store must outlive the sheet.
    auto complete = [this, productID, tell = engine::Guarded(owner, std::move(onComplete))]() mutable {
        Record("completed", productID);
        // The receipt is made once, when the player buys, and travels with the callback.
        // `purchases_` therefore counts completed purchases and not attempts.
        queue_.Post([tell, product = Receipt(productID)]() mutable { tell(product); });
    };
    View card = Column({
                           Outlined(listing->title, Large).Tint(Sunny),
                           Outlined(PriceOf(*listing), Huge),
                       })
                    .Backed("plate")
                    .Padding(48, 32);
    // Opening the sheet does not wait for the player: `Purchase` returns, and the outcome comes
    // later from one of the two buttons.
    StandInSheet::Open(
        {"PurchaseSheet", "an app store", "No money moves."},
        Column({
                   Outlined("Confirm Your Purchase", Large),
                   card,
                   SheetAnswers("Buy", complete, [fail]() mutable { fail(FailureReason::UserCancelled); }),
               })
            .Spacing(32));
}

StoreProduct LocalStore::Receipt(const std::string& productID) {
    // The counter starts again with each run, and the seconds tell runs apart; within one second
    // the counter does. Two purchases at second 500 of the clock, the first of their run, get
    // `local-500-1` and `local-500-2`.
    const std::string transaction = Format("local-{0}-{1}", engine::Now() / engine::TicksPerSecond, ++purchases_);
    // Holds the same transaction id as the product, so the two can be matched. The payload is
    // simply the product id.
    const Json receipt{{"Store", "LocalStore"}, {"TransactionID", transaction}, {"Payload", productID}};
    return {.id = productID, .transactionID = transaction, .receipt = receipt.dump()};
}

void LocalStore::Record(const char* action, const std::string& productID) const {
    events_.Record({"store", {{"action", std::string(action)}, {"product", productID}}});
}

}  // namespace vosk
