#include "meta/workshop/worker_card.h"
#include "shell/ui/kit.h"

namespace vosk {

void WorkerCard::BuildView(Node& root) {
    using namespace ui;
    auto& card = root.Add<WorkerCard>();
    // The frame's picture: its window's middle, and the dark plate at its foot, from the top.
    constexpr float FrameHeight = 380;
    constexpr Vec2 Portrait{0, -150};
    constexpr Vec2 Foot{0, -317};

    View lock = Box({Icon("lock", 112).Over(Top, Portrait), Outlined("Locked", 36).Over(Top, Foot)}).Stretch();
    View frame =
        Box({
                Icon({}, 232).Over(Top, Portrait).As(FIELD(card.icon)),
                lock.As(FIELD(card.goLock)),
                Outlined({}, 36).Width(220).Over(Top, Foot).As(FIELD(card.textLevel)),
                Badge(Outlined({}, 34).As(FIELD(card.textValue))).Over(TopLeft, {64, -40}).As(FIELD(card.XValue)),
                Icon("check", 84).Over(TopRight, {-36, -40}).As(FIELD(card.check)),
                Plate({Outlined({}, 34).As(FIELD(card.TextSecondaryEffect))})
                    .Height(56)
                    .At(TopRight, {-14, -218})  // Grows to the left, over the portrait, and stays on the card.
                    .Hidden(),
                // The parts a chest gave, on the frame's top edge, clear of the portrait.
                Outlined({}, Large).Tint(Sunny).Over(Top, {0, 14}).Hidden().As(FIELD(card.textCount)),
                Icon("level_arrow", 96).Over(TopRight, {-30, -236}).Hidden().As(FIELD(card.levelUP)),
            })
            .Add<Image>()
            .Add<UIButtonController>()
            .Size(280, FrameHeight)
            .At(Top)
            .As(FIELD(card.cardBkg))
            .Named("button")
            .Do([&card](Node& node) { card.button = node.Get<UIButtonController>(); });

    Box({
            View().Backed("highlight").Stretch({-18, -18, -18, -18}).Hidden().As(FIELD(card.focus)),
            frame,
            Bar({BarFill(Tone::Green).As(FIELD(card.progress)),
                 Outlined({}, 32).Stretch({8, 0, 8, 4}).As(FIELD(card.textCard))},
                52)
                .Width(248)
                .At(Bottom),
        })
        .Size(280, FrameHeight + 64)
        .Onto(root);
}

}  // namespace vosk
