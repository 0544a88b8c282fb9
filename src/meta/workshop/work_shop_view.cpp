#include <algorithm>

#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "engine/render/skeleton_animation.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "meta/workshop/worker_detail.h"
#include "shell/ui/frame.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

using namespace ui;

constexpr float BoardWidth = 1080;
constexpr float PanelHeight = 660;

/// What a screen taller than 1920 has to spare, from 0 to 1 at 2340.
float Tallness() {
    return std::clamp((engine::ScreenSize().y - 1920) / 420, 0.0F, 1.0F);
}

/// On a tall screen the cards grow as far as four of them fit across, and the board stands under the top bar, its
/// rows further apart, leaving the detail panel room beneath it.
float CardScale() {
    return 0.85F + 0.07F * Tallness();
}
Vec2 CardCell() {
    return Vec2{280, 444} * CardScale();
}
float RowSpacing() {
    return 24 + 40 * Tallness();
}

/// A board's card, by its id.
View Card(int id) {
    View card = View("WorkerCard").Do(WorkerCard::BuildView).Do([id](Node& node) { node.Get<WorkerCard>()->id = id; });
    return Box({card.Scale(CardScale()).Over(Center)})
        .Named("Card" + std::to_string(id))
        .Size(CardCell().x, CardCell().y);
}

/// The ten cards of one station, the first of which it starts with.
View Board(ManagerArea area, int firstId) {
    Views cards;
    for (int id = firstId; id < firstId + CollectiblesEntity::CardsPerArea; ++id) cards.push_back(Card(id));
    return Column({
                      Ribbon(Outlined(DATA_TEXT::AREA[Index(area) - 1], Large)).Width(640),
                      Grid(4, CardCell(), std::move(cards)).Do([](Node& node) {
                          auto& grid = *node.Get<GridLayout>();
                          GridDef def = grid.Def();
                          def.spacing = {(BoardWidth - 4 * CardCell().x) / 5, RowSpacing()};
                          grid.SetDef(def);
                      }),
                  })
        .Across(Align::Center)
        .Spacing(24)
        .Named(std::string("Board") + NameOf(area))
        .Width(BoardWidth);
}

View Figure(SkeletonAnimation*& field, std::string_view expression, std::string_view skeleton) {
    return Skeleton(skeleton).Over(Bottom, {0, 130}).As(field, expression);
}

View Detail(WorkerDetail& panel) {
    View card = Box({
                        Icon({}, 232).Over(Top, {0, -150}).As(FIELD(panel.WorkerIcon)),
                        Figure(FIELD(panel.CorridorWorker), "Skeletons/Miner"),
                        Figure(FIELD(panel.GroundWorker), "Skeletons/Transporter"),
                        Figure(FIELD(panel.ElevatorWorker), "Skeletons/Operator"),
                        Outlined({}, 36).Width(220).Over(Top, {0, -317}).As(FIELD(panel.textLevel)),
                        Box({Icon("lock", 120).Over(Top, {0, -150}), Outlined("Locked", 36).Over(Top, {0, -317})})
                            .Stretch()
                            .As(FIELD(panel.LockCover)),
                    })
                    .Add<Image>()
                    .Size(280, 380)
                    .As(FIELD(panel.cardBkg));

    View second = Row({
                          Outlined({}, Normal).As(FIELD(panel.SecondEffectIcon)),
                          Outlined({}, Small).Flex().AlignLeft().As(FIELD(panel.SecondDescriptionText)),
                      })
                      .Named("SecondEffect")
                      .Spacing(12);
    View text = Column({
                           Outlined({}, Large).AlignLeft().As(FIELD(panel.DescriptionTitle)),
                           Outlined({}, Normal).AlignLeft().Wrap().As(FIELD(panel.DescriptionText)),
                           second,
                           Bar({BarFill(Tone::Green).As(FIELD(panel.progress)),
                                Outlined({}, Small).Stretch({8, 0, 8, 4}).As(FIELD(panel.textCard))},
                               56),
                           TextButton("Wear").Width(384).As(FIELD(panel.buttonActive)),
                       })
                    .Spacing(20)
                    .Flex();
    return Row({card, text})
        .Spacing(40)
        .Padding(48, 48)
        .Across(Align::Center)
        .Backed("panel")
        .CatchesTaps()
        .Height(PanelHeight)
        .Span(Bottom, 0, 16)
        .As(FIELD(panel.PanelRect));
}

}  // namespace

void WorkShop::BuildView(Node& root) {
    auto& dialog = root.Add<WorkShop>();
    // The panel's controller comes first, for the panel's pieces to be kept in its fields.
    View detail = View("WorkerDetail")
                      .Do([](Node& node) { Detail(node.Add<vosk::WorkerDetail>()).Onto(node); })
                      .As(FIELD(dialog.WorkerDetail));

    View boards =
        Row({Board(ManagerArea::Corridor, 0), Board(ManagerArea::Elevator, 20), Board(ManagerArea::Ground, 10)})
            .Spacing(0)
            .At(Left)
            .As(FIELD(dialog.Boards));
    View centre = Box({
                          boards,
                          IconButton("arrow_left", 104).At(TopLeft, {40, -8}).As(FIELD(dialog.buttonBack)),
                          IconButton("arrow_right", 104).At(TopRight, {-40, -8}).As(FIELD(dialog.buttonNext)),
                      })
                      .Height(std::max(1320.0F, 112 + 3 * CardCell().y + 2 * RowSpacing()))
                      .As(FIELD(dialog.GoCenter));
    if (Tallness() > 0) {
        centre.Span(Top, -(ScreenBarHeight + 8));
    } else {
        centre.Span(Center, 40);
    }

    View chests = PushButton(Tone::Gold, Row({Icon(DATA_RESOURCES::IMAGE::CHEST_NORMAL, 96).Tag(tags::ChestIcon),
                                              Outlined(DATA_TEXT::STRING_OPEN, Normal)}))
                      .With({Badge(Outlined({}, Small).As(FIELD(dialog.ChestCountText))).Over(TopRight, {-12, -8})})
                      .Width(360)
                      .As(FIELD(dialog.CommonChest));
    View bar = Row({
                       chests,
                       TextButton("Buy Chests").Width(360).As(FIELD(dialog.BuyChest)),
                       IconButton("info", 104).As(FIELD(dialog.ButtonInfo)),
                   })
                   .Spacing(32)
                   .At(Bottom, {0, 56});

    View content = Box({centre, bar, detail});
    ScreenFrame("Workshop", "backdrop", content).Onto(root);
}

}  // namespace vosk
