/*
 * Runs the sign-in and the chain of requests that fills the player's own record and the friends'
 * records. FetchMyInfo asks for the profile, FetchFriendInfo for the network's friend list, and
 * getFriendInfo for the game server's records of those friends; each step starts the next and
 * hands the callback on. A network error ends the chain without running the callback. The results
 * stay in MyInfo and FriendsInfo, from which the ranking, the friend dialog and the icons in the
 * world are filled.
 */
#include "services/social/facebook_helper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/constants/analytic_event.h"
#include "data/links.h"
#include "engine/host/device.h"
#include "services/server/api_helper.h"
#include "services/social/dialog_friend.h"
#include "services/social/dialog_ranking.h"
#include "services/social/friend_icon.h"
#include "shell/analytics.h"
#include "shell/game.h"

namespace vosk {
namespace {

using Json = nlohmann::json;

constexpr std::array ReadPermissions{"public_profile", "user_friends"};

SocialNetwork& Network() {
    return Use<SocialNetwork>();
}

/// An empty object unless the result holds one.
Json ObjectOf(const SocialNetwork::GraphResult& result) {
    Json reply = Json::parse(result.json, nullptr, false);
    return reply.is_object() ? std::move(reply) : Json::object();
}

// Gives an empty string when the member is missing or is not text, so a numeric id counts as none.
// An entry that is not an object has no members to find and ends the same way.
std::string TextOf(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void FacebookHelper::BuildView(Node& root) {
    auto& icons = root.Add<vosk::FriendIcon>();
    root.Add<FacebookHelper>().FriendIcon = &icons;
}

bool FacebookHelper::IsLoggedIn() {
    return Network().CurrentToken() != nullptr;
}

std::string FacebookHelper::getMyID() {
    return IsLoggedIn() ? Network().CurrentToken()->userId : std::string();
}

std::string FacebookHelper::getAvatarUrl(std::string_view userID) {
    return Links::Current().AvatarUrl(userID);
}

bool FacebookHelper::HavePublishActions() {
    return IsLoggedIn() && std::ranges::count(Network().CurrentToken()->permissions, "publish_actions") > 0;
}

void FacebookHelper::InviteFriend() {
    Network().InviteToApp(Links::Current().StorePageUrl(Use<Device>().PackageId()));
}

// A login kept from an earlier run can only be looked for once the network is initialized, so
// initSuccess waits for that.
void FacebookHelper::Awake() {
    WhenInitialized([this] {
        Network().ActivateApp();
        initSuccess();
    });
}

// Runs `then` at once if the network is ready, otherwise when Init reports back. Callers must cope
// with both.
void FacebookHelper::WhenInitialized(Callback then) {
    Network().IsInitialized() ? then() : Network().Init(*this, std::move(then));
}

void FacebookHelper::initSuccess() {
    // The check keeps a plain start from prompting for a login, since FetchFacebookFriendInfo
    // would begin one.
    if (IsLoggedIn()) FetchFacebookFriendInfo([this] { FriendIcon->UpdateUI(); });
}

void FacebookHelper::LoginWithCallBack(std::function<void(SocialNetwork::LoginResult)> callBack) {
    // Logged before the outcome is known, so this counts attempts, including cancelled ones.
    Analytics().LogEvent(ANALYTIC_EVENT::LOGIN_FACEBOOK);
    WhenInitialized([this, callBack = std::move(callBack)] {
        Network().LogIn(*this, {ReadPermissions.begin(), ReadPermissions.end()}, callBack);
    });
}

void FacebookHelper::FetchFacebookFriendInfo(Callback callBack) {
    if (IsLoggedIn()) return FetchMyInfo(std::move(callBack));
    // After a refused login the network answers with an error, which ends the sequence.
    LoginWithCallBack([this, callBack = std::move(callBack)](SocialNetwork::LoginResult) { FetchMyInfo(callBack); });
}

void FacebookHelper::FetchMyInfo(Callback callBack) {
    Network().Get(*this, SocialNetwork::ProfileQuery,
                  [this, callBack = std::move(callBack)](const SocialNetwork::GraphResult& result) {
                      if (!result.error.empty()) return;
                      // The friends' answer comes on a later frame, so the player's record below
                      // is complete before that answer is handled.
                      FetchFriendInfo(callBack);

                      // The id comes from the token and only the name from the reply. UpdateMyInfo
                      // sends nothing while UserId is empty, so the record is filled before the
                      // game's own update is called below.
                      MyInfo->UserId = getMyID();
                      MyInfo->UrlAvatar = getMyAvatar();
                      MyInfo->IsMe = true;
                      MyInfo->Name = TextOf(ObjectOf(result), "name");

                      if (BaseDialog* settings = Dialogs().FindOpen(DATA_RESOURCES::PREFAB::DIALOG_SETTING))
                          settings->OnHide();
                      Game().APIHelper->LoadGameData();
                      Game().UpdateMyInfo();
                  });
}

void FacebookHelper::FetchFriendInfo(Callback callBack) {
    Network().Get(*this, SocialNetwork::FriendsQuery,
                  [this, callBack = std::move(callBack)](const SocialNetwork::GraphResult& result) {
                      if (!result.error.empty()) return;
                      // Indexing an object without "data" adds a null member, which fails the
                      // array test. Friends then keeps the previous list, and the records below
                      // are rebuilt from it.
                      if (Json reply = ObjectOf(result); reply["data"].is_array()) {
                          Friends.clear();
                          for (const Json& entry : reply["data"])
                              Friends.push_back({TextOf(entry, "id"), TextOf(entry, "name")});
                      }

                      // These records are provisional: they carry name, id and picture address,
                      // but no progress until getFriendInfo replaces them.
                      FriendsInfo = {};
                      for (const auto& [id, name] : Friends) {
                          Log("Friend {}: {}", id, name);
                          const UserInfoEntity::Param record{.Name = name, .UserId = id, .UrlAvatar = getAvatarUrl(id)};
                          FriendsInfo.Params.push_back(std::make_shared<UserInfoEntity::Param>(record));
                      }
                      // An open friend dialog is refreshed with the provisional records rather
                      // than waiting for the server.
                      if (Dialogs().FindOpen(DATA_RESOURCES::PREFAB::DIALOG_FRIEND)) Dialogs().DialogFriend().Refresh();
                      getFriendInfo(callBack);
                  });
}

void FacebookHelper::getFriendInfo(Callback callBack) {
    std::vector<std::string> ids;
    ids.reserve(FriendsInfo.Params.size());
    for (const auto& record : FriendsInfo.Params) ids.push_back(record->UserId);
    Game().APIHelper->getFriendInfo(ids, Guarded(*this, [this, callBack = std::move(callBack)](UserInfoEntity records) {
                                        // Each player writes their own record, picture address and all: the game
                                        // fetches a picture only from the network's address for the id.
                                        for (const auto& record : records.Params)
                                            record->UrlAvatar = getAvatarUrl(record->UserId);
                                        // The server's records replace the provisional ones as a
                                        // whole, so FriendCount follows this reply. The callback
                                        // runs last and therefore finds the list sorted.
                                        FriendsInfo = std::move(records);
                                        FriendsInfo.Sort();
                                        Run(callBack);
                                    }));
}

void FacebookHelper::UpdateMyInfo(int score, int currentContinent, int currentMine, int currentShaft) {
    // Tests the record and not the login, because the token is there before the profile has
    // arrived.
    if (MyInfo->UserId.empty()) return;
    MyInfo->Score = score;
    MyInfo->CurrentContinent = currentContinent;
    MyInfo->CurrentMine = currentMine;
    MyInfo->CurrentShaft = currentShaft;
    Game().APIHelper->UpdateInfo(*MyInfo);
}

void FacebookHelper::OnGetFriendsScore() {
    WhenLoggedIn([this] { HandleFriendLeaderBoard(); });
}

void FacebookHelper::OnGetFriendPlayWithMe() {
    WhenLoggedIn([this] { HandleFriendPlayWithMe(); });
}

// With a login, `then` runs immediately on whatever FriendsInfo holds, which may still be empty
// while a fetch is under way. Without one, it waits for the whole chain and does not run if a
// network request fails.
void FacebookHelper::WhenLoggedIn(Callback then) {
    IsLoggedIn() ? then() : FetchFacebookFriendInfo(std::move(then));
}

void FacebookHelper::HandleFriendLeaderBoard() {
    // The player goes in first, and so wins every tie.
    UserInfoEntity everyone{{MyInfo}};
    // The new list shares the record objects but has its own order, so sorting it leaves the order
    // of FriendsInfo alone.
    everyone.Params.insert(everyone.Params.end(), FriendsInfo.Params.begin(), FriendsInfo.Params.end());
    everyone.Sort();
    // While the choice of savegame is open the ranking is not shown, but the icons are still
    // brought up to date.
    if (!Dialogs().FindOpen(DATA_RESOURCES::PREFAB::DIALOG_CHOOSE_SAVE_GAME))
        Dialogs().DialogRanking().OnShow(everyone);
    FriendIcon->UpdateUI();
}

void FacebookHelper::HandleFriendPlayWithMe() {
    // Unlike the leaderboard, these lists leave the player out.
    Dialogs().DialogRanking().InitData(FriendsInfo);
    Dialogs().DialogFriend().InitData(FriendsInfo);
    FriendIcon->UpdateUI();
}

}  // namespace vosk
