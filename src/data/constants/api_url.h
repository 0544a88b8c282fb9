/*
 * Builds each endpoint's URL from a base address, a script name and a common suffix. The links are
 * looked up on every call, so a URL follows the links current at that moment.
 */
#pragma once

#include <string>

#include "data/links.h"

/// The game server's endpoints, on the host that `Links` names.
namespace vosk::API_URL {

inline constexpr const char* SUFFIX = ".php";

inline std::string BASE_URL() {
    const Links& links = Links::Current();
    // Ends in a slash, so the script names are appended without one.
    return "http://" + links.GameServerHost + ":" + std::to_string(links.gameServerPort) + "/";
}

inline std::string INFO_UPDATE() {
    return BASE_URL() + "update" + SUFFIX;
}
inline std::string INFO_GET_FRIEND() {
    return BASE_URL() + "getInfo" + SUFFIX;
}
inline std::string CHARGE_IAP() {
    return BASE_URL() + "chargeIAP" + SUFFIX;
}
inline std::string COUPON() {
    return BASE_URL() + "coupon" + SUFFIX;
}
inline std::string SAVE_GAME() {
    return BASE_URL() + "saveGame" + SUFFIX;
}
inline std::string LOAD_GAME() {
    return BASE_URL() + "loadGame" + SUFFIX;
}

}  // namespace vosk::API_URL
