#include "data/constants/const.h"
#include "data/constants/data_resources.h"
#include "engine/ui/layout.h"
#include "meta/chests/open_chest.h"
#include "meta/chests/open_chest_effect.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

constexpr int CardColumns = 4;
constexpr int CardRows = 3;
constexpr Vec2 CardCell{210, 333};

/// The chest of that kind, in its own pictures.
ui::View Chest(OpenChest& dialog, int type) {
    return ui::View("Chest" + std::to_string(type + 1))
        .Do(OpenChestEffect::BuildView)
        .Do([&dialog, type](Node& node) {
            auto& effect = *node.Get<OpenChestEffect>();
            const std::string art = std::string(DATA_RESOURCES::IMAGE::CHEST_LIST[type]);
            for (const auto& [image, suffix] :
                 {std::pair{effect.body, "_body"}, {effect.lid, "_lid"}, {effect.open, "_open"}}) {
                image->SetSprite(ui::Art(art + suffix));
                image->SetNativeSize();
            }
            dialog.ChestList.push_back(&effect);
        })
        .Scale(1.4F)
        .Over(ui::Center);
}

}  // namespace

void OpenChest::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<OpenChest>();

    Views slots;
    for (int i = 0; i < CardColumns * CardRows; ++i) slots.push_back(Box().Named("Slot").Among(dialog.cardsTransform));
    View cards = Grid(CardColumns, CardCell, std::move(slots))
                     .Do([](Node& node) {
                         auto& grid = *node.Get<GridLayout>();
                         GridDef def = grid.Def();
                         def.spacing.x = (CONST::CANVAS_WIDTH - CardCell.x * CardColumns) / (CardColumns + 1);
                         def.spacing.y = 24;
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
                         Plate({Outlined("Tap the chest to open it!", Small)})
                             .Width(600)
                             .At(Bottom, {0, -104})
                             .As(FIELD(dialog.TapHint)),
                         IconButton("arrow_left", 120).Over(Left, {80, 0}).As(FIELD(dialog.ButtonBack)),
                         IconButton("arrow_right", 120).Over(Right, {-80, 0}).As(FIELD(dialog.ButtonNext)),
                     })
                     .Height(620)
                     .Span(Bottom, 260);

    View skip = Box({
                        Plate({Outlined("Tap to continue", Small)}).Width(600).At(Bottom, {0, 156}),
                    })
                    .Add<Image>()
                    .Tint(colors::Clear)
                    .Add<UIButtonController>()
                    .Stretch()
                    .Hidden()
                    .As(FIELD(dialog.ButtonSkipAnimation));

    View content = Box({
        ribbon,
        stage,
        cards,
        Solid(colors::White).Stretch().Hidden().As(FIELD(dialog.FlashImage)),
        skip,
    });
    ScreenFrame("Chests", "backdrop", content).Onto(root);
    dialog.buttonClose = dialog.BackgroundDialog()->ButtonClose;
}

}  // namespace vosk
