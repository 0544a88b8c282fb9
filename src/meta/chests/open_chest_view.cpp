/*
 * Builds the chest opening screen's node tree and fills in the dialog's pointers on the way. One
 * factor, taken from the screen's height, drives the sizes of the chests, the cards and the stage,
 * so they grow together. The dialog is added to the root first, because the builders bind its
 * fields and hold references to it; the frame with the finished content goes onto the root at the
 * end.
 */
#include <algorithm>

#include "data/constants/data_resources.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "meta/chests/open_chest.h"
#include "meta/chests/open_chest_effect.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

constexpr int CardColumns = 4;
constexpr int CardRows = 3;
/// A worker card's face and the bar beneath it, at full size.
constexpr Vec2 FaceSize{280, 444};

/// What a screen taller than 1920 has to spare, from 0 to 1 at 2340.
float Tallness() {
    // A height of 2130 gives 210 / 420 = 0.5; the clamp holds shorter screens at 0 and those past
    // 2340 at 1.
    return std::clamp((engine::ScreenSize().y - 1920) / 420, 0.0F, 1.0F);
}

/// The chest and the cards grow into the height of a tall screen.
float ChestScale() {
    return 1.4F + 0.12F * Tallness();
}
float FaceScale() {
    return 0.75F + 0.1F * Tallness();
}
// From 210 by 333 at the smallest scale, 0.75, to 238 by 377.4 at the largest, 0.85.
Vec2 CardCell() {
    return FaceSize * FaceScale();
}
/// The arrows stand under the row of chests, clear of the one cut off at the edge.
Vec2 ArrowSpot() {
    return {420, -(270 + 40 * Tallness())};
}

/// The chest of that kind, in its own pictures.
ui::View Chest(OpenChest& dialog, int type) {
    return ui::View("Chest" + std::to_string(type + 1))
        .Do(OpenChestEffect::BuildView)
        .Do([&dialog, type](Node& node) {
            // BuildView has to run before this step, as it adds the effect looked up here and
            // binds its image fields.
            auto& effect = *node.Get<OpenChestEffect>();
            const std::string art = std::string(DATA_RESOURCES::IMAGE::CHEST_LIST[type]);
            for (const auto& [image, suffix] :
                 {std::pair{effect.body, "_body"}, {effect.lid, "_lid"}, {effect.open, "_open"}}) {
                image->SetSprite(ui::Art(art + suffix));
                // The native size comes from the sprite, so the sprite has to be set first.
                image->SetNativeSize();
            }
            // A chest's place in ChestList stands for its type, so the chests have to be added in
            // the order of their types.
            dialog.ChestList.push_back(&effect);
        })
        .Scale(ChestScale())
        .Over(ui::Center);
}

}  // namespace

void OpenChest::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<OpenChest>();

    Views slots;
    // Makes 4 * 3 = 12 slots, which are gathered in cardsTransform.
    for (int i = 0; i < CardColumns * CardRows; ++i) slots.push_back(Box().Named("Slot").Among(dialog.cardsTransform));
    dialog.faceScale_ = FaceScale();
    dialog.chestScale_ = ChestScale();
    View cards = Grid(CardColumns, CardCell(), std::move(slots))
                     .Do([](Node& node) {
                         auto& grid = *node.Get<GridLayout>();
                         // Four columns share five gaps, counting both edges: on a canvas 1080
                         // wide with cells of 210, each is (1080 - 840) / 5 = 48.
                         GridDef def = grid.Def();
                         // Evenly over the screen's width: the canvas keeps that width on a tall screen too.
                         def.spacing.x = (engine::ScreenSize().x - CardCell().x * CardColumns) / (CardColumns + 1);
                         def.spacing.y = 40;  // Room for the counts over the cards' top edges.
                         def.centerLastRow = true;
                         grid.SetDef(def);
                     })
                     .Span(Top, -(ScreenBarHeight + 160))
                     .As(FIELD(dialog.CardParent));

    View ribbon = Box({Outlined({}, Large).Stretch({72, 12, 72, 28}).As(FIELD(dialog.ChestNameText))})
                      .Add<Image>()
                      .Size(640, 120)
                      .At(Top, {0, -(ScreenBarHeight + 24)})
                      .As(FIELD(dialog.ChestRibbon));

    View stage = Box({
                         Icon("rays", 1100).Tint(Sunny).Over(Center).Hidden().As(FIELD(dialog.BurstRays)),
                         Box({Chest(dialog, 0), Chest(dialog, 1), Chest(dialog, 2), Chest(dialog, 3)})
                             .Over(Center)
                             .As(FIELD(dialog.ChestParent)),
                         Plate({Outlined("Tap the chest to open it!", Normal)})
                             .Width(640)
                             .Height(96)
                             .At(Bottom, {0, -104})
                             .As(FIELD(dialog.TapHint)),
                         IconButton("arrow_left", 120)
                             .Over(Center, {-ArrowSpot().x, ArrowSpot().y})
                             .As(FIELD(dialog.ButtonBack)),
                         IconButton("arrow_right", 120).Over(Center, ArrowSpot()).As(FIELD(dialog.ButtonNext)),
                     })
                     .Height(620 + 240 * Tallness())
                     .Span(Bottom, 260 + 280 * Tallness());

    // The clear, stretched image lets the button take taps across the screen without hiding what
    // is beneath. The plate has its own pointer, so it can be shown or hidden while the button
    // stays active.
    View skip = Box({
                        Plate({Outlined("Tap to continue", Large)})
                            .Width(640)
                            .Height(104)
                            .At(Bottom, {0, 140})
                            .Do([&dialog](Node& node) { dialog.continuePlate_ = &node; }),
                    })
                    .Add<Image>()
                    .Tint(colors::Clear)
                    .Add<UIButtonController>()
                    .Stretch()
                    .Hidden()
                    .As(FIELD(dialog.ButtonSkipAnimation));

    // The order sets what lies on top: the flash covers the cards, and the skip button comes last
    // to catch taps over the rest.
    View content = Box({
        ribbon,
        stage,
        cards,
        Solid(colors::White).Stretch().Hidden().As(FIELD(dialog.FlashImage)),
        skip,
    });
    ScreenFrame("Chests", "backdrop", content).Onto(root);
    // The close button is taken from the frame's background, so this has to follow the frame's
    // building.
    dialog.buttonClose = dialog.BackgroundDialog()->ButtonClose;
}

}  // namespace vosk
