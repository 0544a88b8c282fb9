/*
 * Builds the workshop screen and fits it to the display. LayoutBoard first picks the columns and
 * card size for the screen's height; the three boards, the visible area and the board's reduced
 * scale beside the detail panel all follow from that one result. The boards stand in a row behind
 * a mask, which WorkShop::SetBoardPos slides. The detail panel and the button bar are laid over
 * the same screen, and their pieces are bound to the fields of WorkerDetail and WorkShop.
 */
#include <algorithm>

#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "engine/render/mask.h"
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
constexpr float PanelHeight = 440;
/// The panel's card, smaller than a board's so that the panel leaves the board most of the screen.
constexpr float PanelCardScale = 0.84F;
/// A card's frame and the bar of its parts beneath it, at full size.
constexpr Vec2 CardCell{280, 444};
// The 24 is the spacing that Board puts between its ribbon and its grid; the two have to change
// together.
constexpr float RibbonRoom = 88 + 24;
constexpr float MinColumnGap = 10;
constexpr float MinRowGap = 24;
constexpr float MaxRowGap = 64;
/// The buttons along the foot of the screen, and the gap the board keeps above them.
constexpr float ButtonRowRoom = 56 + 120 + 24;

/// How the cards of a board are laid out on this screen: as many across as give the largest cards that fit between
/// the top bar and the buttons, with what height is left shared out between the rows.
struct BoardLayout {
    int columns = 4;
    float cardScale = 1;
    float rowGap = MinRowGap;

    float Height() const {
        // Rounds up, so that a part-filled row counts: ten cards make 3 rows in four columns and 4
        // rows in three.
        const int rows = (CollectiblesEntity::CardsPerArea + columns - 1) / columns;
        return RibbonRoom + static_cast<float>(rows) * CardCell.y * cardScale + static_cast<float>(rows - 1) * rowGap;
    }
    Vec2 Cell() const { return CardCell * cardScale; }
};

float BoardTop() {
    return ScreenBarHeight + 8;
}

// Compares four columns with three by the scale each allows. With a room of 1600, four columns are
// held to 0.92 by the width and three to 0.80 by the height, so four win. With a room of 2000,
// three columns fit at full size and beat the same 0.92.
BoardLayout LayoutBoard() {
    const float room = engine::ScreenSize().y - ButtonRowRoom - BoardTop();
    BoardLayout best;
    // Starts below any usable scale, so that the first arrangement that fits is taken.
    best.cardScale = 0;
    for (int columns : {4, 3}) {
        const int rows = (CollectiblesEntity::CardsPerArea + columns - 1) / columns;
        const float across =
            (BoardWidth - static_cast<float>(columns + 1) * MinColumnGap) / (static_cast<float>(columns) * CardCell.x);
        const float down =
            (room - RibbonRoom - static_cast<float>(rows - 1) * MinRowGap) / (static_cast<float>(rows) * CardCell.y);
        // Cards shrink to fit but are never drawn above full size.
        const float scale = std::min({1.0F, across, down});
        // A tie keeps four columns, which are tried first.
        if (scale <= best.cardScale) continue;
        best.columns = columns;
        best.cardScale = scale;
        const float spare = room - RibbonRoom - static_cast<float>(rows) * CardCell.y * scale;
        // For ten cards there are at least three rows, so the divisor is not zero. A room of 2000
        // with three columns leaves 112 for 3 gaps, about 37 each; a room of 1600 with four leaves
        // about 131 a gap, which is cut to 64.
        best.rowGap = std::clamp(spare / static_cast<float>(rows - 1), MinRowGap, MaxRowGap);
    }
    return best;
}

/// While the detail panel is up the board shrinks into the room above it, so that no card hides behind the panel.
float BoardScaleWithPanel(const BoardLayout& layout) {
    const float room = engine::ScreenSize().y - PanelHeight - 16 - BoardTop();
    // A board 1465 high with a room of 1200 shrinks to about 0.82; one that already fits keeps its
    // size.
    return std::min(1.0F, room / layout.Height());
}

/// A board's card, by its id.
View Card(int id, const BoardLayout& layout) {
    // The id is set after BuildView has added the component, and before WorkShop::Awake files the
    // card under it.
    View card = View("WorkerCard").Do(WorkerCard::BuildView).Do([id](Node& node) { node.Get<WorkerCard>()->id = id; });
    // The outer box takes the scaled size, so that the grid spaces the cards by what is drawn and
    // not by their full size.
    return Box({card.Scale(layout.cardScale).Over(Center)})
        .Named("Card" + std::to_string(id))
        .Size(layout.Cell().x, layout.Cell().y);
}

/// The ten cards of one station, the first of which it starts with.
View Board(ManagerArea area, int firstId, const BoardLayout& layout) {
    Views cards;
    for (int id = firstId; id < firstId + CollectiblesEntity::CardsPerArea; ++id) cards.push_back(Card(id, layout));
    // The area names are indexed from 0 while the areas count from 1, hence the subtraction.
    return Column({
                      Ribbon(Outlined(DATA_TEXT::AREA[Index(area) - 1], Large)).Width(640),
                      Grid(layout.columns, layout.Cell(), std::move(cards)).Do([layout](Node& node) {
                          auto& grid = *node.Get<GridLayout>();
                          GridDef def = grid.Def();
                          const auto columns = static_cast<float>(layout.columns);
                          // Dividing by one more than the columns leaves margins at the sides as
                          // wide as the gaps. Three full-size cards leave 240 of the 1080, so 60
                          // for each of four spaces; four cards at 0.92 leave the minimum of 10.
                          def.spacing = {(BoardWidth - columns * layout.Cell().x) / (columns + 1), layout.rowGap};
                          // Ten cards do not fill the last row: two are left over in four columns
                          // and one in three.
                          def.centerLastRow = true;
                          grid.SetDef(def);
                      }),
                  })
        .Across(Align::Center)
        .Spacing(24)
        .Named(std::string("Board") + NameOf(area))
        .Width(BoardWidth);
}

// FIELD fills the first two parameters, the member and its name. The three figures stand on the
// same spot of the card, so they would overlap if shown together.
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
                    .Spacing(16)
                    .Flex();
    // The box has the scaled size of the card, so the text beside it starts where the drawn card
    // ends. The panel catches taps itself; otherwise a tap on it would reach
    // WorkShop::OnPointerClick and close it.
    return Row({Box({card.Scale(PanelCardScale).Over(Center)}).Size(280 * PanelCardScale, 380 * PanelCardScale), text})
        .Spacing(40)
        .Padding(40, 24)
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

    // Worked out once, while the view is built, from the screen size at that moment. The cards,
    // the masked area and the scale used by ShowDetail share it and so agree with each other.
    const BoardLayout layout = LayoutBoard();
    dialog.boardScaleWithPanel_ = BoardScaleWithPanel(layout);
    // The order here is the order of WorkShop::index, not of the ids: the elevator's cards, from
    // 20, stand in the middle, and the ground's, from 10, come last. There is no spacing because
    // SetBoardPos takes a third of the row as one board.
    View boards = Row({Board(ManagerArea::Corridor, 0, layout), Board(ManagerArea::Elevator, 20, layout),
                       Board(ManagerArea::Ground, 10, layout)})
                      .Spacing(0)
                      .At(Left)
                      .As(FIELD(dialog.Boards));
    View centre = Box({
                          boards,
                          IconButton("arrow_left", 104).At(TopLeft, {40, -8}).As(FIELD(dialog.buttonBack)),
                          IconButton("arrow_right", 104).At(TopRight, {-40, -8}).As(FIELD(dialog.buttonNext)),
                      })
                      .Add<Mask>()  // A smaller board keeps its neighbours out of sight.
                      .Height(layout.Height())
                      .Span(Top, -BoardTop())
                      .As(FIELD(dialog.GoCenter));

    // SetChestNumber writes the badge and hides the whole button when no chests are left.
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

    // The detail panel comes last so that it lies over the board and the button bar when it slides
    // up.
    View content = Box({centre, bar, detail});
    ScreenFrame("Workshop", "backdrop", content).Onto(root);
}

}  // namespace vosk
