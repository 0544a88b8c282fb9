/*
 * Builds the addresses that carry a caller's id, percent-encoding it so that reserved characters
 * cannot alter path or query.
 */
#include "data/links.h"

#include "engine/host/http.h"

namespace vosk {

std::string Links::AvatarUrl(std::string_view userId) const {
    return "https://" + socialGraphHost + "/" + engine::PercentEncode(userId) + "/picture?type=normal";
}

std::string Links::StorePageUrl(std::string_view packageId) const {
    return storeDetailsUrl + "?id=" + engine::PercentEncode(packageId);
}

}  // namespace vosk
