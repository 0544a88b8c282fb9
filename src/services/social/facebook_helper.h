#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/server/user_info_entity.h"
#include "services/social/social_network.h"
#include "shell/base_controller.h"

namespace vosk {

class FriendIcon;

/// Signs the player in, when asked or at the start if the network still holds a login, and then knows the player's own
/// record and their friends'. Nothing of this is saved, and no failure is shown.
class FacebookHelper : public BaseController {
public:
    /// First as the network lists them, then as the server ranks them. Each friend raises the income of every mine.
    UserInfoEntity FriendsInfo;
    /// The player counts as signed in once it has an id.
    std::shared_ptr<UserInfoEntity::Param> MyInfo = std::make_shared<UserInfoEntity::Param>();
    vosk::FriendIcon* FriendIcon = nullptr;

    static void BuildView(Node& root);

    // What the network says, which is ahead of `MyInfo` while the profile is being fetched.
    static bool IsLoggedIn();
    /// Empty without a login.
    static std::string getMyID();
    static std::string getMyAvatar() { return getAvatarUrl(getMyID()); }
    static std::string getAvatarUrl(std::string_view userID);
    static bool HavePublishActions();

    int FriendCount() const { return FriendsInfo.Count(); }

    /// Logs in if need be, fetches the profile, the cloud savegame and the friends, and then runs `callBack`.
    void FetchFacebookFriendInfo(Callback callBack);
    /// Sends the player's record with these values, once signed in.
    void UpdateMyInfo(int score, int currentContinent, int currentMine, int currentShaft);

    /// Shows the ranking, signing in first if need be.
    void OnGetFriendsScore();
    /// Fills the friend lists, signing in first if need be.
    void OnGetFriendPlayWithMe();
    static void InviteFriend();

protected:
    void Awake() override;
    bool HasCollectEffect() const override { return false; }

private:
    /// An entry of the network's friend list.
    struct Friend {
        std::string id;
        std::string name;
    };

    void WhenInitialized(Callback then);
    void WhenLoggedIn(Callback then);
    void initSuccess();
    void LoginWithCallBack(std::function<void(SocialNetwork::LoginResult)> callBack);
    void FetchMyInfo(Callback callBack);
    void FetchFriendInfo(Callback callBack);
    void getFriendInfo(Callback callBack);
    void HandleFriendLeaderBoard();
    void HandleFriendPlayWithMe();

    std::vector<Friend> Friends;  ///< From the last reply that had a list.
};

}  // namespace vosk
