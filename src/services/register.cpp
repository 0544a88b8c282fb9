/*
 * Ties prefab names to the functions that build the views of the server, social, rating, ad and
 * shop dialogs and their items. Each entry passes the builder itself, not a finished view, so the
 * order of the entries does not depend on how the views use one another.
 */
#include "services/register.h"

#include "data/constants/data_resources.h"
#include "services/ads/dialog_free_super_cash.h"
#include "services/rate/dialog_rate.h"
#include "services/server/dialog_choose_save_game.h"
#include "services/server/dialog_coupon.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/dialog_iap_content_item.h"
#include "services/social/dialog_friend.h"
#include "services/social/dialog_friend_item.h"
#include "services/social/dialog_invite_friend.h"
#include "services/social/dialog_ranking.h"
#include "services/social/friend_fb_icon_in_mine.h"
#include "services/social/friend_score_item.h"

namespace vosk {

void RegisterServices(Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // Server, friends and rating.
    templates.Register(DIALOG_CHOOSE_SAVE_GAME, DialogChooseSaveGame::BuildView);
    templates.Register(DIALOG_COUPON, DialogCoupon::BuildView);
    templates.Register(DIALOG_FRIEND, DialogFriend::BuildView);
    templates.Register(DIALOG_FRIEND_ITEM, DialogFriendItem::BuildView);
    templates.Register(DIALOG_INVITE_FRIEND, DialogInviteFriend::BuildView);
    templates.Register(DIALOG_RANKING, DialogRanking::BuildView);
    // The names differ here: the ranking's item is built by FriendScoreItem.
    templates.Register(DIALOG_RANK_ITEM, FriendScoreItem::BuildView);
    templates.Register(DIALOG_RATE, DialogRate::BuildView);
    // One component has two builders and so two templates. Both builders fit the same parameter,
    // so swapping them would still compile and simply put the wrong view under each name.
    templates.Register(FRIEND_ICON_MINE, FriendFBIconInMine::BuildWorldView);
    templates.Register(FRIEND_ICON_MINE_UI, FriendFBIconInMine::BuildMapView);

    // Ads, shop and offers.
    templates.Register(DIALOG_FREE_SUPER_CASH, DialogFreeSuperCash::BuildView);
    templates.Register(DIALOG_IAP_CONTENT, DialogIAPContent::BuildView);
    templates.Register(DIALOG_IAP_CONTENT_ITEM, DialogIAPContentItem::BuildView);
}

}  // namespace vosk
