/*
 * Builds the views that the stations share: buttons, signs, bars, labels and figures. A function
 * returns a description that the caller can still place, name and bind. What needs the finished
 * node, such as handing a child to its controller, waits in a `Do` or `Set` callback.
 */
#include "mine/station_view.h"

#include "data/constants/data_text.h"
#include "data/text/format.h"
#include "engine/world/collider.h"
#include "mine/character_controller_sekeleton.h"
#include "mine/mine_layout.h"
#include "shell/widgets/level_text_controller.h"
#include "shell/widgets/progress_bar_controller.h"

namespace vosk::ui {
namespace {

constexpr Vec2 SignSize{1.16F, 0.86F};
constexpr float ArrowPitch = 0.2F;
// 1.16 / 2 + 0.02 = 0.6, just past the plate's right edge.
constexpr float ArrowsX = SignSize.x / 2 + 0.02F;
constexpr float ArrowHalfWidth = 0.12F;
constexpr Vec2 BarSize{1.2F, 0.26F};

}  // namespace

View StationButton(Tone tone, Vec2 size) {
    return WorldButton(tone, size, mine_order::Buttons);
}

View LevelSign() {
    Views arrows;
    for (int i = 0; i < 3; ++i) {
        // The arrows stack upwards at 0, 0.2 and 0.4 in their group, which is itself placed at
        // -0.18: on the sign they stand at -0.18, 0.02 and 0.22.
        arrows.push_back(WorldSprite("level_arrow", mine_order::Labels).Place(0, ArrowPitch * static_cast<float>(i)));
    }
    // The plate takes taps over its arrows too, which belong to it.
    const Rect box{-SignSize / 2, {ArrowsX + ArrowHalfWidth, SignSize.y / 2}};
    // The box set here reaches from -0.58 on the left to 0.6 + 0.12 = 0.72 on the right.
    return StationButton(Tone::Teal, SignSize)
        .Named("LevelTextController")
        .Set<Collider>([box](Collider& collider) { collider.SetBox(box); })
        .Add<LevelTextController>()
        .With({
            WorldText(Format(DATA_TEXT::LEVEL, 1), Small, {SignSize.x - 0.2F, SignSize.y - 0.18F}, mine_order::Labels)
                .Place(0, 0.03F),
            Box(std::move(arrows)).Named("ArrowUpGroup").Place(ArrowsX, -0.18F).Do([](Node& group) {
                // The controller is looked up among the parents, so the group must hang below it
                // by the time this runs. The arrows are switched off one by one, while the group
                // itself stays on.
                group.GetInParents<LevelTextController>()->ArrowUpGroup = &group;
                for (int i = 0; i < group.ChildCount(); ++i) group.Child(i).SetActive(false);
            }),
        });
}

View WorkBar() {
    return WorldPanel("Images/Gameplay/Underground/progress_back", BarSize, mine_order::Effects)
        .Named("ProgressBarController")
        .Add<ProgressBarController>()
        .With(
            {WorldPanel("Images/Gameplay/Underground/progress_fill", {BarSize.x - 0.1F, 0.16F}, mine_order::Effects + 1)
                 .Place(-(BarSize.x - 0.1F) / 2, 0)
                 .Do([](Node& fill) {
                     // The fill's node stands at -(1.2 - 0.1) / 2 = -0.55, the left end of the
                     // bar's inner width of 1.1.
                     fill.GetInParents<ProgressBarController>()->progressBarRender = fill.Get<SpriteRenderer>();
                 })})
        .Hidden();
}

View OreLabel(float width, float size) {
    // Cash is only the type it starts with, and the callback puts the current one in its place.
    // The height follows the text: a size of 50 gives 50 / 100 * 1.3 = 0.65.
    return WorldCoin(CoinType::Cash, size, {width, size / 100 * 1.3F}, mine_order::Labels).Do([](Node& label) {
        label.Get<CoinController>()->SetCoinType(BaseController::CurrentCoinType());
    });
}

View Face() {
    // By the numbers of `HeadBox` this is 1.15 wide and 1.35 high, around 0.025 and 1.225.
    return View("Face").Size(HeadBox.Size().x, HeadBox.Size().y).Place(HeadBox.Center().x, HeadBox.Center().y);
}

View Figure(std::string_view skeleton, std::string_view animation, int order) {
    // The callback keeps its own copy of the animation's name, since the caller's text may be gone
    // when it runs.
    return View("Figure")
        .Add<SkeletonAnimation>(std::string(skeleton))
        .Set<SkeletonAnimation>([animation = std::string(animation), order](SkeletonAnimation& figure) {
            figure.SetAnimation(animation, true);
            figure.SetSortingOrder(order);
        });
}

View Prop(std::string_view skeleton, std::string_view animation, int order) {
    return Figure(skeleton, animation, order).Named("Prop").Add<CharacterControllerSekeleton>();
}

}  // namespace vosk::ui
