/*
 * Shows the ranking dialog and fills it with a row for each score record it is given.
 */
#include "services/social/dialog_ranking.h"

#include "data/constants/data_resources.h"
#include "services/social/friend_score_item.h"

namespace vosk {

void DialogRanking::OnShow(const UserInfoEntity& FriendScores) {
    OnShow();
    InitData(FriendScores);
}

void DialogRanking::InitData(const UserInfoEntity& FriendScores) {
    // Rows of an earlier showing go first, or the new ones would add to them.
    ScrollViewContent->DestroyChildren();
    // Ranks are numbered before the rows are made from the records.
    FriendScores.NumberRanks();
    for (const auto& record : FriendScores.Params) {
        Instantiate<FriendScoreItem>(DATA_RESOURCES::PREFAB::DIALOG_RANK_ITEM, ScrollViewContent).initData(*record);
    }
}

}  // namespace vosk
