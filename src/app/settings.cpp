/*
 * Reads typed settings from sections of the configuration. Each function starts from a
 * default-constructed value and passes its fields as fallbacks, so the defaults live in the types
 * and not here.
 */
#include "app/settings.h"

#include <utility>

namespace vosk {

Links ReadLinks(const Config& config) {
    // Pairs a key of the "links" section with the member it fills, so another text address needs
    // just one more row. Host and port stay outside the table because they come from "server".
    constexpr std::pair<const char*, std::string Links::*> Addresses[] = {
        {"socialId", &Links::FACEBOOK_ID},
        {"socialApp", &Links::FACEBOOK_URL},
        {"socialPage", &Links::FACEBOOK_PAGE_URL},
        {"socialPost", &Links::FB_POST_TO_SHARE},
        {"share", &Links::SHARE_URL},
        {"faq", &Links::FAQ_URL},
        {"privacyPolicy", &Links::PRIVACY_POLICY_URL},
        {"socialGraphHost", &Links::socialGraphHost},
        {"storeDetails", &Links::storeDetailsUrl},
        {"invitation", &Links::GETSOCIAL_SHARE_URL},
    };
    Links links;
    const Config server = config.Section("server");
    links.GameServerHost = server.GetString("host", links.GameServerHost);
    // The bounds are those of a usable TCP port; 0 is left out.
    links.gameServerPort = server.GetInt("port", links.gameServerPort, 1, 65535);
    const Config addresses = config.Section("links");
    for (const auto& [key, field] : Addresses) links.*field = addresses.GetString(key, links.*field);
    return links;
}

CouponCommands ReadCouponCommands(const Config& config) {
    const CouponCommands defaults;
    const Config codes = config.Section("couponCommands");
    return {codes.GetString("wipe", defaults.wipe), codes.GetString("testStore", defaults.testStore)};
}

CurlHttp::Limits ReadHttpLimits(const Config& config) {
    CurlHttp::Limits limits;
    // Bounded in seconds, from a tenth of a second to ten minutes.
    limits.seconds = config.Section("http").GetNumber("timeoutSeconds", limits.seconds, 0.1, 600);
    return limits;
}

}  // namespace vosk
