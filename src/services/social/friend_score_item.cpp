/*
 * Fills a ranking row from one record and keeps a copy of it. Number and medal both come from the
 * record's Rank, which must be set before initData is called.
 */
#include "services/social/friend_score_item.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "services/social/avatar_picture.h"
#include "services/social/player_name.h"

namespace vosk {

void FriendScoreItem::initData(const UserInfoEntity::Param& friendScore) {
    FriendScore = friendScore;
    TextRank->SetText(std::to_string(friendScore.Rank) + ".");
    Medal->SetSprite(MedalFor(friendScore.Rank));
    SetPlayerName(*TextName, friendScore.Name);
    TextScore->SetText(std::to_string(friendScore.Score));
    IsMe->GetNode().SetActive(friendScore.IsMe);
    Avatar->Load(friendScore.UrlAvatar);
}

}  // namespace vosk
