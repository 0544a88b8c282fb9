#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace vosk {

/// The game's outside addresses. The platform fills them from its settings and provides them.
struct Links {
    /// The provided links, or else the defaults.
    static const Links& Current() {
        static const Links defaults;
        const Links* provided = engine::Provide<Links>::Current();
        return provided ? *provided : defaults;
    }

    /// Where the social network keeps a player's picture.
    std::string AvatarUrl(std::string_view userId) const;
    std::string StorePageUrl(std::string_view packageId) const;

    std::string GameServerHost = "localhost";
    int gameServerPort = 8010;

    // The game's page on the social network: its id, the link into that network's app, the web link, and a post.
    std::string FACEBOOK_ID = "voskmines";
    std::string FACEBOOK_URL = "social://page/voskmines";
    std::string FACEBOOK_PAGE_URL = "https://social.example.com/voskmines";
    std::string FB_POST_TO_SHARE = "https://social.example.com/voskmines/videos/1";

    std::string SHARE_URL = "https://voskmines.example.com/download";
    std::string FAQ_URL = "https://voskmines.example.com/faq";
    std::string PRIVACY_POLICY_URL = "https://voskmines.example.com/privacy";
    std::string socialGraphHost = "graph.social.example.com";
    /// The store's page about an app, without the query that names the app.
    std::string storeDetailsUrl = "https://store.example.com/store/apps/details";
    std::string GETSOCIAL_SHARE_URL = "https://share.example.com/voskmines";
};

}  // namespace vosk
