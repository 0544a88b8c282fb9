#pragma once

#include "services/server/user_info_entity.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// The player and their friends by score.
class DialogRanking : public BaseDialog {
public:
    ScrollView* ScrollRect = nullptr;
    Node* ScrollViewContent = nullptr;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow(const UserInfoEntity& FriendScores);
    /// Fills it in the list's order, without showing it.
    void InitData(const UserInfoEntity& FriendScores);
};

}  // namespace vosk
