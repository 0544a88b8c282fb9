#pragma once

#include <vector>

#include "services/server/user_info_entity.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class AvatarPicture;
class DialogFriendItem;
class UIButtonController;

/// Lists the player's friends with the income they bring, and offers to sign in or to invite more.
class DialogFriend : public BaseDialog {
public:
    ScrollView* ScrollRect = nullptr;
    Node* ScrollViewContent = nullptr;
    Node* goInvite = nullptr;  ///< Shown while logged in.
    Node* goLogin = nullptr;   ///< Shown otherwise.
    Node* NoFriends = nullptr;
    Text* TextNum = nullptr;
    Text* TextIncome = nullptr;
    AvatarPicture* Avatar = nullptr;
    UIButtonController* buttonInvite = nullptr;
    UIButtonController* buttonLogin = nullptr;

    static void BuildView(Node& root);

    /// Rows that are there stay as they are.
    void OnShow() override;
    /// Shows what `OnShow` would now, without showing the dialog anew: a sign-in made while it is open shows at once,
    /// whether or not the server answers for the friends.
    void Refresh();
    void InitData(const UserInfoEntity& Friends);

protected:
    void Awake() override;

private:
    void ShowPanel(bool loggedIn);
    void setBoost(int numFriend);

    std::vector<DialogFriendItem*> FriendItems;
};

}  // namespace vosk
