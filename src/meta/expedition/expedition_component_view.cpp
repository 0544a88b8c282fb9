/*
 * Builds the expedition card: a ribbon with the type, a row for the rewards, and the time bar
 * beside the buttons. The reward row starts empty, and ExpeditionComponent::SetData fills it with
 * cells.
 */
#include "meta/expedition/expedition_component.h"
#include "shell/ui/kit.h"

namespace vosk {

void ExpeditionComponent::BuildView(Node& root) {
    using namespace ui;
    auto& card = root.Add<ExpeditionComponent>();
    View ribbon = Box({Outlined({}, Normal).Stretch({64, 8, 64, 24}).As(FIELD(card.ExpeditionType))})
                      .Add<Image>()
                      .Size(560, 96)
                      .As(FIELD(card.RibbonImage));
    // The boost text starts hidden; BoostAnimation shows it, lets it rise out of the bar and hides
    // it again.
    View time = Bar(
        {
            BarFill(Tone::Gold).As(FIELD(card.TimeFillBar)),
            Outlined({}, Small).Stretch({12, 0, 12, 4}).As(FIELD(card.DurationText)),
            Outlined({}, Normal).Tint(Lime).Over(Center).Hidden().As(FIELD(card.AnimationBoostText)),
        },
        64);
    // The three buttons fill the same box, so only one may be active at a time. Start is visible
    // at first, which suits an offer, and OnUpdateExpeditionState swaps them later.
    View buttons = Box({
                           TextButton("Start").Stretch().As(FIELD(card.ButtonStart)),
                           TextButton("Boost", Tone::Gold).Stretch().Hidden().As(FIELD(card.ButtonBoost)),
                           TextButton("Collect").Stretch().Hidden().As(FIELD(card.ButtonComplete)),
                       })
                       .Size(296, ButtonHeight);
    // The lower row's 880 is the card's 960 less 40 of padding on either side.
    Column({
               ribbon,
               Row({}).Spacing(16).Height(200).As(FIELD(card.ExpeditionItemParent)),
               Row({time.Flex(), buttons}).Spacing(24).Width(880),
           })
        .Across(Align::Center)
        .Spacing(20)
        .Padding(40, 32)
        .Backed("card")
        .Width(960)
        .Onto(root);
}

}  // namespace vosk
