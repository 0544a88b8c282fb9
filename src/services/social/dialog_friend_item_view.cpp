/*
 * Builds a row of the friends dialog on a card of fixed height, with each part at a set place.
 */
#include "data/constants/misc_params.h"
#include "data/text/format.h"
#include "services/social/dialog_friend_item.h"
#include "services/social/social_views.h"

namespace vosk {

void DialogFriendItem::BuildView(Node& root) {
    using namespace ui;
    auto& item = root.Add<DialogFriendItem>();
    // The places depend on each other: the portrait ends at 20 + 128 = 148 and the texts begin at
    // 168; the area label ends at 168 + 272 = 440, just before the shaft label at 448.
    Box({
            Portrait(FIELD(item.Avatar), 128).At(Left, {20, 4}),
            Label().Plain().AlignLeft().Tint(Ink).Size(480, 56).At(Left, {168, 32}).As(FIELD(item.TextName)),
            Label({}, Small).AlignLeft().Size(272, 48).At(Left, {168, -24}).As(FIELD(item.TextArea)),
            Label({}, Small).AlignLeft().Tint(Faded).Size(216, 48).At(Left, {448, -24}).As(FIELD(item.TextShaft)),
            Outlined(Format("+{0}%", MISC_PARAMS::BOOST_PER_FRIEND), Large)
                .Tint(Lime)
                .Over(Right, {-80, 4})
                .As(FIELD(item.TextPercent)),
        })
        .Backed("card")
        .Height(168)
        .Onto(root);
}

}  // namespace vosk
