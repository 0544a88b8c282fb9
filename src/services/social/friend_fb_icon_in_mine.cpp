/*
 * Loads a friend's picture and reveals the badge once the load calls back.
 */
#include "services/social/friend_fb_icon_in_mine.h"

#include "services/social/avatar_picture.h"

namespace vosk {

void FriendFBIconInMine::InitData(const UserInfoEntity::Param& info) {
    Avatar->Load(info.UrlAvatar, [this] { Badge->SetActive(true); });
}

}  // namespace vosk
