#include "mine/hud/hud_pieces.h"

#include "shell/widgets/button_menu_hightlight.h"

namespace vosk::ui {

namespace {

/// The small box under a button in which its timer runs.
View WithTimer(View button) {
    View box = Plate({Outlined("0s", Smallest).Width(120).Named("TimeText")}).Padding(10, 0).Height(40);
    return button.With({box.Hidden().Named("TimeBox").Over(Bottom, {0, -8})}).Do([](Node& node) {
        node.Get<ButtonMenuHightlight>()->TimeText = node.Find("TimeText")->Get<Text>();
    });
}

}  // namespace

View SideButton(std::string_view icon, Tone tone, bool timer) {
    View button = View("Button")
                      .Add<Image>(ButtonArt(tone))
                      .Add<ButtonMenuHightlight>()
                      .Size(SideButtonSide)
                      .With({MenuIcon(icon, SideButtonSide - 28).Over(Center, {0, 4})});
    return timer ? WithTimer(std::move(button)) : button;
}

View OfferButton(std::string_view picture) {
    // The offer's own picture is a card that spills a little over its plate.
    return WithTimer(View("Button")
                         .Add<Image>(ButtonArt(Tone::Gold))
                         .Add<ButtonMenuHightlight>()
                         .Size(SideButtonSide)
                         .With({Icon(picture, SideButtonSide + 20).Over(Center, {0, 6})}));
}

View BarButton(std::string_view icon, std::string caption, Tone tone) {
    return PushButton(tone, Column({MenuIcon(icon, 64), Outlined(std::move(caption), Smallest).Width(150)})
                                .Spacing(0)
                                .Across(Align::Center))
        .Size(184, 128);
}

View Counter(Views children) {
    return Plate(std::move(children)).Height(72);
}

View BoostPanel(Text*& factor, std::string_view factorName, Text*& duration, std::string_view durationName) {
    // Gold, with the boost's bolt: it reads as a boost that runs, not as a plate switched off.
    return Row({
                   MenuIcon("boost", 40),
                   Outlined("x2", Small).As(factor, factorName),
                   Outlined({}, Smallest).Width(112).AlignLeft().As(duration, durationName),
               })
        .Backed("plate_boost")
        .Spacing(6)
        .Padding(14, 4)
        .Height(56);
}

}  // namespace vosk::ui
