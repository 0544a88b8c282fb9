/*
 * Builds a row of the ranking and chooses the medal for its rank.
 */
#include "services/social/friend_score_item.h"
#include "services/social/social_views.h"

namespace vosk {

using namespace ui;

const Sprite* FriendScoreItem::MedalFor(int rank) {
    constexpr int Podium = 3;
    // The rank is part of the picture's name: rank 2 loads "medal2", while rank 4 gets no medal.
    return rank <= Podium ? Art("Images/UI/Online/medal" + std::to_string(rank)) : nullptr;
}

void FriendScoreItem::BuildView(Node& root) {
    auto& item = root.Add<FriendScoreItem>();
    // Order matters where children overlap: the own-row backing comes first to lie under the rest,
    // and the rank follows the medal so that its number stays readable on top.
    Box({
            View().Backed("Images/UI/Online/own_row").Stretch().As(FIELD(item.IsMe)),
            Icon({}, 120).Over(Left, {72, 0}).As(FIELD(item.Medal)),
            Outlined().Size(96, 64).Over(Left, {74, 12}).As(FIELD(item.TextRank)),
            Portrait(FIELD(item.Avatar), 112).At(Left, {140, 4}),
            Label().Plain().AlignLeft().Tint(Ink).Size(320, 56).At(Left, {272, 4}).As(FIELD(item.TextName)),
            Box({Outlined().Tint(Sunny).Stretch(Insets::Sides(16, 0)).As(FIELD(item.TextScore))})
                .Backed("plate")
                .Size(192, 72)
                .At(Right, {-20, 4}),
        })
        .Backed("card")
        .Height(152)
        .Onto(root);
}

}  // namespace vosk
