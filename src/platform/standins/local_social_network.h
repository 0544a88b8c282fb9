#pragma once

#include <optional>
#include <string>

#include "platform/standins/social_account.h"
#include "platform/standins/stand_in_context.h"
#include "services/social/social_network.h"

namespace vosk {

/// Stands in for the social network with a local account and a sign-in sheet. The login is a file in the profile, so it
/// outlives a wipe of the game; deleting that file signs out.
class LocalSocialNetwork final : public SocialNetwork {
public:
    explicit LocalSocialNetwork(const StandInContext& context);

    bool IsInitialized() const override { return initialized_; }
    void Init(const engine::Object& owner, engine::Callback onDone) override;
    void ActivateApp() override;

    void LogIn(const engine::Object& owner, std::vector<std::string> readPermissions,
               std::function<void(LoginResult)> onResult) override;
    const AccessToken* CurrentToken() const override { return token_ ? &*token_ : nullptr; }
    void Get(const engine::Object& owner, std::string_view query,
             std::function<void(const GraphResult&)> onResult) override;

    void ShareLink(const std::string& url) override { OfferToPost("share", "Share a Link", url); }
    void InviteToApp(const std::string& url) override { OfferToPost("invite", "Invite Your Friends", url); }

    void LogAppEvent(std::string_view name, const EventParameters& parameters) override;
    void LogPurchase(int amount, std::string_view currency, const EventParameters& parameters) override;

    /// The resource path of the picture at an avatar address; empty when there is none.
    std::string PictureAt(const std::string& url) const;

private:
    /// Logs why, and gives false, when there is no account to be had.
    bool OpenAccount();
    void RestoreLogin();
    void Grant(const std::vector<std::string>& permissions);
    GraphResult Answer(std::string_view query) const;
    void OfferToPost(const char* action, const std::string& title, const std::string& url);
    void Record(const char* action, EventLog::Members details = {}, const EventParameters& parameters = {});

    EventLog& events_;
    EventQueue& queue_;
    std::string accountFile_;
    std::string loginFile_;
    bool fails_;  ///< As if the network could not be reached; a login that it holds stays.
    bool initialized_ = false;
    std::optional<SocialAccount> account_;
    std::optional<AccessToken> token_;
};

}  // namespace vosk
