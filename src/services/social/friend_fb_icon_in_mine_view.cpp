/*
 * Builds the two looks of a friend's icon, one measured in world units for the mine and one in
 * interface units for the map. Both start with the badge hidden, and InitData reveals it.
 */
#include "services/social/avatar_picture.h"
#include "services/social/friend_fb_icon_in_mine.h"
#include "services/social/social_views.h"
#include "shell/ui/mine_order.h"
#include "shell/ui/world_kit.h"

namespace vosk {

using namespace ui;

void FriendFBIconInMine::BuildWorldView(Node& root) {
    // The picture inside takes AvatarShare of this, 0.8 × 0.84 = 0.672 a side.
    constexpr Vec2 Size{0.8F, 0.8F};
    auto& icon = root.Add<FriendFBIconInMine>();
    View badge = Box({
        WorldPanel(BlankAvatar, Size * AvatarShare).Add<AvatarPicture>().As(FIELD(icon.Avatar)),
        WorldPanel(AvatarRim, Size).Named("Rim"),
    });
    // In front of the rock, beside the shaft's own labels.
    Box({badge.Hidden().As(FIELD(icon.Badge))}).Size(Size.x, Size.y).Group(mine_order::Labels).Onto(root);
}

void FriendFBIconInMine::BuildMapView(Node& root) {
    constexpr float Side = 144;  // The map halves it.
    auto& icon = root.Add<FriendFBIconInMine>();
    Box({Portrait(FIELD(icon.Avatar), Side).Hidden().As(FIELD(icon.Badge))}).Size(Side).Onto(root);
}

}  // namespace vosk
