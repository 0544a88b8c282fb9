/*
 * Builds the portrait and list shared by the social views, storing the inner parts through
 * references that the caller passes in.
 */
#include "services/social/social_views.h"

#include "engine/ui/scroll_view.h"
#include "services/social/avatar_picture.h"

namespace vosk::ui {

View FramedPortrait(View picture, float side) {
    // The rim follows the picture so as to cover its edge; at side 112 the picture measures 94.08.
    return Box({picture.Size(side * AvatarShare), Icon(AvatarRim, side).Named("Rim")}).Named("Portrait").Size(side);
}

View Portrait(AvatarPicture*& avatar, std::string_view name, float side) {
    return FramedPortrait(Picture(BlankAvatar).Add<AvatarPicture>().As(avatar, name), side);
}

View PlayerList(ScrollView*& scroll, Node*& content) {
    View rows = Column().Spacing(8).Padding(12, 8).As(content, "ScrollViewContent");
    return Box({ScrollList(rows).Stretch(Insets::All(6)).As(scroll, "ScrollRect")}).Named("List").Backed("well");
}

}  // namespace vosk::ui
