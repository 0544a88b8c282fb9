#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"
#include "services/analytics/analytics_service.h"

namespace vosk {

/// The outside social network. It keeps the login between runs. Every answer comes on a later frame, and not at all
/// once its owner is gone.
class SocialNetwork {
public:
    struct AccessToken {
        std::string userId;
        std::vector<std::string> permissions;
        /// A random secret of the account's, by which the game's server knows the player. It opens nothing on the
        /// network itself. Never log it.
        std::string playerProof;
    };

    enum class LoginResult { Granted, Cancelled, Failed };

    struct GraphResult {
        std::string error;  ///< Empty on success.
        std::string json;
    };

    // The two queries that the game makes.
    static constexpr std::string_view ProfileQuery = "/me?fields=name";
    static constexpr std::string_view FriendsQuery =
        "/me/friends?fields=id,name,picture.width(128).height(128)&limit=100";

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(const engine::Object& owner, engine::Callback onDone) = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const engine::Object& owner, std::vector<std::string> readPermissions,
                       std::function<void(LoginResult)> onResult) = 0;
    /// Null while nobody is logged in.
    virtual const AccessToken* CurrentToken() const = 0;
    virtual void Get(const engine::Object& owner, std::string_view query,
                     std::function<void(const GraphResult&)> onResult) = 0;

    // The player may still call these off; the game does not hear how they end.
    virtual void ShareLink(const std::string& url) = 0;
    virtual void InviteToApp(const std::string& url) = 0;

    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void LogPurchase(int amount, std::string_view currency, const EventParameters& parameters) = 0;
};

}  // namespace vosk
