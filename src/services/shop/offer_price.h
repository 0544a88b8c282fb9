#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// The whole dollars that the store charges for a product of the offer dialog, and that its purchase reports.
int OfferValue(std::string_view packageID);
/// As the player reads it: a cent less, "4.99 USD".
std::string PriceLabel(int dollars);
std::string OfferPrice(std::string_view packageID);

}  // namespace vosk
