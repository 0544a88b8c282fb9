#pragma once

#include <string_view>

namespace vosk {

/// How an offer of the store looks: its title and artwork, and the chest on sale of a black-market offer.
struct OfferLook {
    const char* productID;
    const char* title;
    const char* artwork;
    const char* chest = nullptr;  ///< Null unless it is a black-market offer.

    /// Null for a product that is not offered through the offer dialog.
    static const OfferLook* Find(std::string_view productID);
};

}  // namespace vosk
