#pragma once

#include "services/server/user_info_entity.h"
#include "shell/prelude.h"

namespace vosk {

class AvatarPicture;

/// A row of the ranking.
class FriendScoreItem : public Component {
public:
    AvatarPicture* Avatar = nullptr;
    Text* TextRank = nullptr;
    Text* TextName = nullptr;
    Text* TextScore = nullptr;
    Image* IsMe = nullptr;  ///< Marks the player's own row.
    Image* Medal = nullptr;
    UserInfoEntity::Param FriendScore;  ///< The record as the row shows it.

    static void BuildView(Node& root);

    void initData(const UserInfoEntity::Param& friendScore);

private:
    /// Null below the podium.
    static const Sprite* MedalFor(int rank);
};

}  // namespace vosk
