/*
 * Shows a signed-in player the friends as rows with the income bonus they add up to, and shows
 * others a sign-in panel. Opening and refreshing take the same path: without a login the bonus is
 * zero, with rows in place nothing is rebuilt, with friends at hand the rows are made, and
 * otherwise the friends are requested.
 */
#include "services/social/dialog_friend.h"

#include "engine/text/text.h"
#include "services/social/avatar_picture.h"
#include "services/social/dialog_friend_item.h"
#include "services/social/dialog_invite_friend.h"
#include "services/social/facebook_helper.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogFriend::Awake() {
    BaseDialog::Awake();
    buttonInvite->OnClickCallback = [] { Dialogs().DialogInviteFriend().OnShow(); };
    buttonLogin->OnClickCallback = [] { Game().FacebookHelper->OnGetFriendPlayWithMe(); };
}

void DialogFriend::OnShow() {
    BaseDialog::OnShow();
    Refresh();
}

void DialogFriend::Refresh() {
    ShowPanel(FacebookHelper::IsLoggedIn());
    if (!FacebookHelper::IsLoggedIn()) return setBoost(0);
    if (!FriendItems.empty()) return;

    FacebookHelper& social = *Game().FacebookHelper;
    social.FriendCount() > 0 ? InitData(social.FriendsInfo) : social.OnGetFriendPlayWithMe();
}

void DialogFriend::InitData(const UserInfoEntity& Friends) {
    ShowPanel(true);
    setBoost(Friends.Count());
    Avatar->Load(FacebookHelper::getMyAvatar());

    // Rows and the pointers to them go together; FriendItems would otherwise keep pointers to
    // destroyed rows.
    ScrollViewContent->DestroyChildren();
    FriendItems.clear();
    Friends.NumberRanks();
    for (const auto& record : Friends.Params) {
        auto& row = Instantiate<DialogFriendItem>(DATA_RESOURCES::PREFAB::DIALOG_FRIEND_ITEM, ScrollViewContent);
        row.initData(*record);
        FriendItems.push_back(&row);
    }
    NoFriends->SetActive(FriendItems.empty());
}

void DialogFriend::ShowPanel(bool loggedIn) {
    goInvite->SetActive(loggedIn);
    goLogin->SetActive(!loggedIn);
}

void DialogFriend::setBoost(int numFriend) {
    TextNum->SetText(std::to_string(numFriend));
    // The bonus is linear: three friends give three times BOOST_PER_FRIEND.
    TextIncome->SetText(Format("{0}%", numFriend * MISC_PARAMS::BOOST_PER_FRIEND));
}

}  // namespace vosk
