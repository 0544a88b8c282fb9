/*
 * Turns a failure reason into its name.
 */
#include "services/shop/store.h"

#include <array>

namespace vosk {

std::string_view Store::NameOf(FailureReason reason) {
    // The names stand in the order of the enum, whose value is the index; a reason without a name
    // makes at() throw.
    constexpr std::array<std::string_view, 8> Names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return Names.at(static_cast<std::size_t>(reason));
}

}  // namespace vosk
