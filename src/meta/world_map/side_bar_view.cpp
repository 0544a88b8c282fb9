/*
 * Builds the node trees of both bars and of their rows. Each BuildView first adds its component to
 * the root, then describes the layout and ties parts of it to the component's fields through As,
 * and Onto puts the result on the root. Texts left empty here are filled by the components at run
 * time. The bars start without mine rows, which OnShow adds to ScrollViewContent.
 */
#include "meta/world_map/side_bar_collect.h"
#include "meta/world_map/side_bar_collect_content.h"
#include "meta/world_map/side_bar_prestige.h"
#include "meta/world_map/side_bar_prestige_content.h"
#include "services/ads/ad_button_view.h"
#include "shell/ui/kit.h"

namespace vosk {
namespace {

using namespace ui;

/// The heading of a bar, with its close button.
View Heading(std::string title, UIButtonController*& close, std::string_view name) {
    // The close button is bound to the field passed in by reference, so both bars can share this
    // heading. The title flexes and takes the width that the button leaves.
    return Row({Outlined(std::move(title), Large).Flex(), IconButton("close", 104).As(close, name)})
        .Backed("title")
        .Padding(32, 8)
        .Height(120);
}

// A thin, faint rule, used as it is between rows; the bars make it 8 high between continents.
View Line() {
    return Solid(Color::Rgb(0x8F6F58, 0.35F)).Height(4);
}

/// A bar: a panel with its heading over a list.
View Bar(View heading, View list) {
    // The list flexes below the heading and scrolls. SideBar::SlideIn relies on this, as it looks
    // up the ScrollView on the parent of ScrollViewContent.
    return Column({std::move(heading), ScrollList(std::move(list).Padding(8, 16)).Flex()})
        .Backed("frame")
        .CatchesTaps()
        .Padding(40, 40)
        .Stretch();
}

}  // namespace

void SideBarCollect::BuildView(Node& root) {
    auto& bar = root.Add<SideBarCollect>();
    // Makes the foot of one continent's block: its total, then a row with the collect and the
    // boost button. Each FIELD at the call supplies two arguments, a member and its name, so three
    // fields fill the six parameters.
    const auto block = [&](UIButtonController*& collect, std::string_view collectName, UIButtonController*& boost,
                           std::string_view boostName, Text*& total, std::string_view totalName) {
        // The texts with x2 stand only until OnShow writes the factors from the skills. The
        // buttons sit together in a Row, which is why SideBarCollect::MoveToEnd has to climb to
        // the list entry.
        return Views{
            Outlined({}, Large).AlignRight().Height(72).As(total, totalName),
            Row({
                    AdButton("Collect x2", Small).Flex().Height(112).As(collect, collectName),
                    AdButton("Boost All x2", Small).Flex().Height(112).As(boost, boostName),
                })
                .Spacing(16),
        };
    };
    // Block by block in continent order, with a line after Grass and after Sand. OnShow keeps this
    // order when it puts the mines' rows in between.
    Views list;
    for (View& view : block(FIELD(bar.ButtonCollectx2), FIELD(bar.ButtonBoostx2), FIELD(bar.TextTotalCash))) {
        list.push_back(std::move(view));
    }
    list.push_back(Line().Height(8).As(FIELD(bar.SeperatorCash)));
    for (View& view :
         block(FIELD(bar.ButtonCollectSandCashx2), FIELD(bar.ButtonBoostSandCashx2), FIELD(bar.TextTotalSandCash))) {
        list.push_back(std::move(view));
    }
    list.push_back(Line().Height(8).As(FIELD(bar.SeperatorSandCash)));
    for (View& view : block(FIELD(bar.ButtonCollectSakuraCashx2), FIELD(bar.ButtonBoostSakuraCashx2),
                            FIELD(bar.TextTotalSakuraCash))) {
        list.push_back(std::move(view));
    }
    // This column becomes ScrollViewContent, the parent that OnShow gives to the rows.
    View content = Column(std::move(list)).Spacing(12).As(FIELD(bar.ScrollViewContent));
    Bar(Heading("Idle Cash", FIELD(bar.ButtonClose)), content).Onto(root);
}

// The plus sign is a node of its own beside the amount, so that Init can hide it on the current
// mine without touching the text. The amount flexes to fill the rest of the line.
void SideBarCollectContent::BuildView(Node& root) {
    auto& row = root.Add<SideBarCollectContent>();
    Column({
               Row({
                   Outlined({}, Huge).Width(96).As(FIELD(row.MainText)),
                   Column({
                              Row({Outlined("+", Large).Tint(Lime).As(FIELD(row.PlusText)),
                                   Outlined({}, Large).AlignLeft().Flex().As(FIELD(row.CoinText))}),
                              Label({}, Small).AlignLeft().As(FIELD(row.BoostText)),
                          })
                       .Spacing(0)
                       .Flex(),
               }),
               Line().As(FIELD(row.Seperator)),
           })
        .Spacing(12)
        .Onto(root);
}

// Holds just the two separators at first; OnShow moves them behind the rows of Grass and Sand.
void SideBarPrestige::BuildView(Node& root) {
    auto& bar = root.Add<SideBarPrestige>();
    View content = Column({
                              Line().Height(8).As(FIELD(bar.SeperatorCash)),
                              Line().Height(8).As(FIELD(bar.SeperatorSandCash)),
                          })
                       .Spacing(12)
                       .As(FIELD(bar.ScrollViewContent));
    Bar(Heading("Prestige", FIELD(bar.ButtonClose)), content).Onto(root);
}

void SideBarPrestigeContent::BuildView(Node& root) {
    // The root gets the UIButtonController too, at the end of the chain, so the whole row can be
    // tapped and Awake finds it on its own node.
    auto& row = root.Add<SideBarPrestigeContent>();
    Column({
               Row({
                       Box({
                               Outlined({}, Huge).Over(Center).As(FIELD(row.MineIcon)),
                               Badge(Outlined({}, Smallest).As(FIELD(row.PrestigeCount))).Over(TopRight, {-4, -4}),
                           })
                           .Size(112),
                       Column({
                                  Outlined({}, Normal).AlignLeft().As(FIELD(row.IdleCashText)),
                                  Label({}, Small).AlignLeft().As(FIELD(row.IdleCashTypeText)),
                              })
                           .Spacing(0)
                           .Flex(),
                       Outlined({}, Large).Tint(Sunny).Width(176).AlignRight().As(FIELD(row.IncomeText)),
                   })
                   .Backed("row")
                   .Padding(24, 16),
               Line().As(FIELD(row.Seperator)),
           })
        .Spacing(12)
        .Add<UIButtonController>()
        .Onto(root);
}

}  // namespace vosk
