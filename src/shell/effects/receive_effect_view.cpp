/*
 * Builds the node tree of the reward popup and hands its parts to the component. The component
 * goes onto the root first, because each `As(FIELD(...))` stores a finished part in one of its
 * members. The dimmed full-screen button lies outside `groupAll`, so moving or scaling the group
 * leaves the dimming in place.
 */
#include "shell/effects/receive_effect.h"
#include "shell/ui/kit.h"

namespace vosk {

void ReceiveEffect::BuildView(Node& root) {
    using namespace ui;
    auto& popup = root.Add<ReceiveEffect>();
    // Shared by the rays, the picture and the text icon, so whichever of the two stands for the
    // reward sits in the middle of the rays.
    constexpr Vec2 PicturePlace{0, 280};
    // The collect form shows the labels at twice their size, so they keep to half the screen's width.
    constexpr float HalfWidth = 512;

    // The text icon and the collect button start hidden and have to be switched on for the rewards
    // that use them.
    Box({
            Solid(Ink.WithAlpha(0.78F)).Add<Button>().Stretch().As(FIELD(popup.bkgImage)),
            Box({
                    Icon("rays", 1000).Tint(Sunny).Over(Center, PicturePlace).As(FIELD(popup.Light)),
                    Picture({}).Over(Center, PicturePlace).As(FIELD(popup.ImageIcon)),
                    Outlined({}, 232).Over(Center, PicturePlace).Hidden().As(FIELD(popup.TextCashIcon)),
                    Column({
                               Outlined({}, Large).Tint(Sunny).As(FIELD(popup.TextTitle)),
                               Coin(vosk::CoinType::Cash, Huge).As(FIELD(popup.Value)),
                               Outlined({}, Smallest).Wrap().Width(HalfWidth).As(FIELD(popup.TextContent)),
                           })
                        .Spacing(8)
                        .Across(Align::Center)
                        .Over(Center, {0, -168})
                        .As(FIELD(popup.labelGroup)),
                    TextButton("Collect", Tone::Green, Large)
                        .Size(448, 136)
                        .Over(Center, {0, -584})
                        .Hidden()
                        .As(FIELD(popup.collectButton)),
                })
                .As(FIELD(popup.groupAll)),
        })
        .Stretch()
        .Onto(root);
}

}  // namespace vosk
