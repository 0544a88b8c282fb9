/*
 * Acts out a social network from an account file and a saved login. `Init` restores the login,
 * `LogIn` asks on a sheet and saves the answer, and `Get` answers two known queries from the
 * account. Results reach the caller through the event queue, and what the game does is noted in
 * the event log by `Record`. A token is set only after an account was opened, so code that has
 * checked `token_` may use `account_`.
 */
#include "platform/standins/local_social_network.h"

#include <nlohmann/json.hpp>
#include <ranges>

#include "data/links.h"
#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/standins/local_analytics.h"
#include "platform/standins/social_sheets.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

constexpr int FriendsPerPage = 100;

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(const StandInContext& context)
    : events_(context.events),
      queue_(context.queue),
      accountFile_(context.profile.File(context.config.Section("social").GetString("account", "social-account.json"))),
      loginFile_(context.profile.File("social-login.json")),
      fails_(context.config.Section("social").GetBool("fail")) {}

void LocalSocialNetwork::Init(const engine::Object& owner, engine::Callback onDone) {
    // Restoring is queued ahead of `onDone`, whose receiver may want to look at the token. A
    // second `Init` restores nothing, but its `onDone` is still posted.
    queue_.Post([this] {
        if (!std::exchange(initialized_, true)) RestoreLogin();
    });
    queue_.Post(owner, std::move(onDone));
}

void LocalSocialNetwork::RestoreLogin() {
    try {
        const Config login = Config::Load(loginFile_);
        // The order matters: the account is opened only for a saved login, and read only once it
        // is open. A login saved for another account, as after a change of the `account` setting,
        // leaves nobody logged in.
        if (login.Has("userId") && OpenAccount() && login.GetString("userId") == account_->player.id) {
            token_ = {account_->player.id, login.GetStrings("permissions"), account_->proof};
        }
    } catch (const std::runtime_error& error) {
        engine::Log("The social login is lost: {}", error.what());
    }
}

bool LocalSocialNetwork::OpenAccount() {
    try {
        // If `Open` throws, nothing is assigned, and an account opened earlier stays.
        account_ = SocialAccount::Open(accountFile_);
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log("There is no social account: {}", error.what());
        return false;
    }
}

void LocalSocialNetwork::ActivateApp() {
    Record("activateApp");
}

void LocalSocialNetwork::LogIn(const engine::Object& owner, std::vector<std::string> readPermissions,
                               std::function<void(LoginResult)> onResult) {
    // Each outcome is posted, so `onResult` does not run inside `LogIn` or a handler of the sheet.
    const auto answer = [this, tell = engine::Guarded(owner, std::move(onResult))](LoginResult result) {
        queue_.Post([tell, result]() mutable { tell(result); });
    };
    // The account file is opened anew for each login, so changes made to it while the game runs
    // are picked up.
    if (fails_ || !OpenAccount()) return answer(LoginResult::Failed);
    OpenSignInSheet(
        account_->player,
        [=, this] {
            // The token is set before the result is posted, so a caller told `Granted` finds it in
            // `CurrentToken`.
            Grant(readPermissions);
            answer(LoginResult::Granted);
        },
        [answer] { answer(LoginResult::Cancelled); });
}

void LocalSocialNetwork::Grant(const std::vector<std::string>& permissions) {
    token_ = {account_->player.id, permissions, account_->proof};
    // The proof is not saved; `RestoreLogin` takes it from the account again.
    ReplaceFile(loginFile_, Json{{"userId", token_->userId}, {"permissions", permissions}}.dump(2));
    Record("login", {{"userId", token_->userId}});
}

void LocalSocialNetwork::Get(const engine::Object& owner, std::string_view query,
                             std::function<void(const GraphResult&)> onResult) {
    Record("graph", {{"query", std::string(query)}});
    // The answer is worked out now, not on delivery: it shows the login as it was at the call, and
    // `query` need not outlive it.
    queue_.Post(owner, [onResult = std::move(onResult), result = Answer(query)] { onResult(result); });
}

SocialNetwork::GraphResult LocalSocialNetwork::Answer(std::string_view query) const {
    if (fails_) return {.error = "The network cannot be reached"};
    // This check also guards the uses of `account_` below.
    if (!token_) return {.error = "Nobody is logged in"};
    if (query == ProfileQuery) return {.json = Json{{"name", account_->player.name}, {"id", token_->userId}}.dump()};
    if (query != FriendsQuery) return {.error = "Unknown query"};

    Json friends = Json::array();
    // Only the first page is given, with no link to another: of 250 friends, 100 are returned.
    for (const auto& person : account_->friends | std::views::take(FriendsPerPage)) {
        friends.push_back({{"id", person.id}, {"name", person.name}});
        // `[]` creates the missing objects on the way, which gives `{"picture": {"data": {"url":
        // ...}}}`.
        friends.back()["picture"]["data"]["url"] = Links::Current().AvatarUrl(person.id);
    }
    return {.json = Json{{"data", std::move(friends)}}.dump()};
}

std::string LocalSocialNetwork::PictureAt(const std::string& url) const {
    return account_ && !fails_ ? account_->PictureAt(url) : std::string();
}

void LocalSocialNetwork::OfferToPost(const char* action, const std::string& title, const std::string& url) {
    if (fails_) return;
    Record(action, {{"url", url}});
    // One offer can leave two records: `share` or `invite` now, and `post` only if the sheet calls
    // back.
    OpenPostSheet(title, url, [this, url] { Record("post", {{"url", url}}); });
}

void LocalSocialNetwork::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    Record("appEvent", {{"name", std::string(name)}}, parameters);
}

void LocalSocialNetwork::LogPurchase(int amount, std::string_view currency, const EventParameters& parameters) {
    Record("purchase", {{"amount", amount}, {"currency", std::string(currency)}}, parameters);
}

void LocalSocialNetwork::Record(const char* action, EventLog::Members details, const EventParameters& parameters) {
    if (fails_) return;
    // Put in front, so that the action leads the entry whatever details follow. `details` is this
    // method's own copy.
    details.insert(details.begin(), {"action", action});
    events_.Record({"social", std::move(details), "params", ToMembers(parameters)});
}

}  // namespace vosk
