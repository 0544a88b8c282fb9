#include <array>

#include "data/constants/data_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "meta/world_map/area_in_map.h"
#include "meta/world_map/cloud.h"
#include "meta/world_map/common_in_area.h"
#include "meta/world_map/side_bar_collect.h"
#include "meta/world_map/side_bar_prestige.h"
#include "meta/world_map/tree.h"
#include "meta/world_map/wave.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/ui/kit.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

using namespace ui;

/// The picture of the map, in its own pixels from the top left.
constexpr Vec2 MapSize{1080, 3420};
constexpr float SideBarWidth = 760;
constexpr float HudHeight = 152;
constexpr float DockHeight = 224;
/// The middle of the map's room between the top bar and the bottom one, from the screen's.
constexpr float BetweenTheBars = (DockHeight - HudHeight) / 2;
/// Of the areas' pictures, so that five fit on an island with room between them.
constexpr float AreaScale = 0.86F;

/// An island's five areas stand in two columns with one between them, each clear of the others, and all clear of
/// the side tabs, which keep a strip of beach down either edge of the map.
constexpr float LeftColumn = 338;
constexpr float RightColumn = 742;
constexpr float RowStep = 280;
constexpr std::array<float, ContinentCount> FirstRow{400, 1480, 2560};

constexpr std::array<Vec2, MineCount> Places() {
    std::array<Vec2, MineCount> places{};
    for (int continent = 0; continent < ContinentCount; ++continent) {
        const float top = FirstRow[continent];
        const std::array<Vec2, MinesPerContinent> island{{{LeftColumn, top},
                                                          {RightColumn, top},
                                                          {MapSize.x / 2, top + RowStep},
                                                          {LeftColumn, top + 2 * RowStep},
                                                          {RightColumn, top + 2 * RowStep}}};
        for (int i = 0; i < MinesPerContinent; ++i) places[continent * MinesPerContinent + i] = island[i];
    }
    return places;
}

/// Where each mine's area lies, by order.
constexpr std::array<Vec2, MineCount> AreaPlaces = Places();

/// The middle of a continent's island.
constexpr Vec2 IslandMiddle(ContinentType continent) {
    return {MapSize.x / 2, FirstRow[Index(continent)] + RowStep};
}

/// A point of the map picture, from its middle with y up.
Vec2 OnMap(Vec2 pixel) {
    return {pixel.x - MapSize.x / 2, MapSize.y / 2 - pixel.y};
}

View Area(int order) {
    const std::string art = "Images/Map/Area/" + std::to_string(order) + "/";
    const Vec2 place = OnMap(AreaPlaces[order]);
    View lock = Box({
                        Icon("Images/Map/Scenery/lock", 104).Over(Center, {0, 72}),
                        Plate({Outlined({}, Small).Named("labelPrice")}).Over(Center, {0, -112}),
                    })
                    .Named("imgLock");
    View common =
        Box({
                Picture(art + "shape").Tint(colors::Clear).Add<UIButtonController>().Named("button"),
                lock,
                Outlined("?", Huge).Over(Center, {0, -8}).Named("labelUnknow"),
                Outlined({}, Normal).Over(Center, {0, -40}).Named("MineName"),
                // On the area's foot, under its name, so that it covers no area below.
                TextButton("Enter", Tone::Green).Size(256, 104).Over(Center, {0, -122}).Hidden().Named("buttonEnter"),
            })
            .Named("Common");
    return Box({
                   Box({
                           Picture(art + "outline").Hidden().Named("Focus"),
                           Picture(art + "shape"),
                           Picture(art + "dim").Named("Blur"),
                           Picture(art + "ore").Hidden().Named("mineral"),
                           Box().Over(Center, {-40, 120}).Named("FBFriend"),
                       })
                       .Named("Diff"),
                   common,
               })
        .Named("Area" + std::to_string(order))
        .Place(place.x, place.y)
        .Scale(AreaScale)
        .Do([order](Node& node) {
            node.Add<AreaInMap>().id = order;
            auto& common = node.Find("Common")->Add<CommonInArea>();
            common.button = node.Find("button")->Get<UIButtonController>();
            common.background = node.Find("button")->Get<Image>();
            common.buttonEnter = node.Find("buttonEnter")->Get<UIButtonController>();
            common.imgLock = node.Find("imgLock");
            common.labelPrice = node.Find("labelPrice")->Get<Text>();
            common.labelUnknow = node.Find("labelUnknow")->Get<Text>();
            common.MineName = node.Find("MineName")->Get<Text>();
        });
}

/// A continent that is still for sale, with its price and its buy button.
View ContinentOffer(ContinentType continent, CoinController*& price, std::string_view name) {
    const std::string title = std::string(DATA_TEXT::CONTINENT::LIST[Index(continent)]) + " Continent";
    return Column({
                      Ribbon(Outlined(title, Large)),
                      Label("Five new mines and their riches", Small),
                      Coin(CoinType::Cash, Huge).As(price, name),
                      TextButton("Unlock", Tone::Green, Large).Width(400),
                  })
        .Backed("frame")
        .CatchesTaps()
        .Padding(40, 32)
        .Spacing(8)
        .Width(640);
}

View Scenery() {
    const auto at = [](View view, Vec2 pixel) {
        const Vec2 place = OnMap(pixel);
        return view.Place(place.x, place.y);
    };
    const auto wave = [&](Vec2 pixel) { return at(Picture("Images/Map/Scenery/wave").Add<Wave>(), pixel); };
    const auto tree = [&](std::string_view land, Vec2 pixel) {
        return at(Picture("Images/Map/Scenery/tree_" + std::string(land)).Do([](Node& node) {
            node.Add<Tree>().tree = node.Get<Image>();
        }),
                  pixel);
    };
    return Box({
        at(Picture("Images/Map/Scenery/compass"), {120, 110}),
        at(Picture("Images/Map/Scenery/ship"), {860, 1230}),
        at(Picture("Images/Map/Scenery/whale"), {250, 3370}),
        tree("grass", {960, 110}),
        tree("sand", {120, 1228}),
        tree("sakura", {560, 2306}),
        tree("grass", {900, 3372}),
        wave({420, 96}),
        wave({700, 150}),
        wave({560, 1214}),
        wave({330, 2296}),
        wave({860, 2300}),
        wave({620, 3380}),
        wave({420, 3392}),
        wave({180, 2320}),
    });
}

View Clouds() {
    const auto cloud = [](std::string_view picture) {
        return Picture("Images/Map/Scenery/" + std::string(picture)).Do([](Node& node) {
            auto& cloud = node.Add<Cloud>();
            cloud.heightMap = static_cast<int>(MapSize.y);
        });
    };
    return Box({cloud("cloud_1"), cloud("cloud_2"), cloud("cloud_1"), cloud("cloud_2")});
}

/// One of the buttons along the bottom.
View Feature(std::string_view icon, std::string caption, UIButtonController*& button, std::string_view name) {
    return Column({MenuIcon(icon, 120), Outlined(std::move(caption), Small)})
        .Spacing(0)
        .Add<UIButtonController>()
        .Flex()
        .As(button, name);
}

View Counter(std::string_view icon, std::string_view tag, Text*& text, std::string_view name) {
    return Plate({Icon("Sheets/sprites1/" + std::string(icon), 64).Tag(std::string(tag)),
                  Outlined("0", Normal).Width(176).AlignLeft().As(text, name)})
        .Height(88);
}

constexpr float SideTabTuck = 20;

/// A tab on the edge of the screen that pulls out its side bar. It tucks its outer edge behind the screen's, so as to
/// cover little of the mines that scroll under it, and centres its face on what shows.
View SideTab(std::string_view icon, std::string caption, Tone tone, Vec2 edge) {
    const Insets tucked{edge.x == 0 ? SideTabTuck : 0, 0, edge.x == 0 ? 0 : SideTabTuck, 0};
    return PushButton(tone,
                      Column({MenuIcon(icon, 72), Outlined(std::move(caption), Smallest)}).Spacing(0).Padding(tucked))
        .Size(156, 152)
        .At(edge, {edge.x == 0 ? -SideTabTuck : SideTabTuck, BetweenTheBars});
}

}  // namespace

void WorldMapController::BuildView(Node& root) {
    auto& map = root.Add<WorldMapController>();
    root.Add<Canvas>(layers::WorldMap);

    Views areas;
    for (int order = 0; order < MineCount; ++order) areas.push_back(Area(order));

    const Vec2 sandOffer = OnMap(IslandMiddle(ContinentType::Sand));
    const Vec2 sakuraOffer = OnMap(IslandMiddle(ContinentType::Sakura));
    View picture = View("viewPort")
                       .Backed("Images/Map/Scenery/sea")
                       .Size(MapSize.x, MapSize.y)
                       .With({
                           Scenery(),
                           Box(std::move(areas)).Named("Areas"),
                           ContinentOffer(ContinentType::Sand, FIELD(map.SandContinentPrice))
                               .Place(sandOffer.x, sandOffer.y)
                               .Named("SandOffer"),
                           ContinentOffer(ContinentType::Sakura, FIELD(map.SakuraContinentPrice))
                               .Place(sakuraOffer.x, sakuraOffer.y)
                               .Named("SakuraOffer"),
                           Clouds(),
                       })
                       .As(FIELD(map.viewPort));

    const auto sideBar = [](View bar, Vec2 edge, float hidden) {
        return bar.Do([edge, hidden](Node& node) {
            // Pinned to its edge of the screen between the bars, and pushed out of it. At its tallest it reaches
            // from one bar to the other; when it fits a shorter list it keeps its middle by its tab.
            node.SetAnchors({edge.x, 0}, {edge.x, 1});
            node.SetPivot({edge.x, 0.5F});
            node.SetSizeDelta({SideBarWidth, -(HudHeight + DockHeight)});
            node.SetAnchoredPosition({hidden, BetweenTheBars});
        });
    };
    const auto endMarker = [](Vec2 edge) {
        return View().Do([edge](Node& node) {
            node.SetAnchors({edge.x, 0.5F}, {edge.x, 0.5F});
            node.SetPivot({edge.x, 0.5F});
            node.SetSizeDelta({SideBarWidth, 0});
        });
    };

    Box({
            // The open sea that a side bar slides over when the map makes way for it.
            Solid(Color::Rgb(0x2496D6)).Stretch(),
            // Between the two bars, so that what it scrolls into view is seen.
            View("ScrollView")
                .Stretch({0, HudHeight, 0, DockHeight})
                .With({picture})
                .Do([](Node& node) { node.Add<ScrollView>(node.Child(0), ScrollView::Axes::Both); })
                .As(FIELD(map.scrollRect)),
            Row({
                    Counter("button_coin", tags::ContinentCashIcon[0], FIELD(map.TextCash)),
                    Counter("sand_cash", tags::ContinentCashIcon[1], FIELD(map.TextSandCash)),
                    Counter("sakura_cash", tags::ContinentCashIcon[2], FIELD(map.TextSakuraCash)),
                })
                .Backed("hud_bar")
                .CatchesTaps()
                .Spacing(16)
                .Height(HudHeight)
                .Span(Top),
            SideTab("collect", "Collect", Tone::Gold, Left).As(FIELD(map.ButtonCollect)),
            SideTab("prestige", "Prestige", Tone::Purple, Right).As(FIELD(map.ButtonPrestige)),
            Row({
                    Feature("back", "Mine", FIELD(map.ButtonBack)),
                    Feature("laboratory", "Laboratory", FIELD(map.ButtonResearchLab)),
                    Feature("workshop", "Workshop", FIELD(map.ButtonWorkshop)).Tag(tags::ChestIcon),
                    Feature("expedition", "Expedition", FIELD(map.ButtonExpedition)),
                    Feature("gift", "Event", FIELD(map.ButtonEventMine)),
                })
                .Backed("hud_bar")
                .CatchesTaps()
                .Padding(24, 16)
                .Height(DockHeight)
                .Span(Bottom),
            Solid(colors::Clear).Add<Button>().Stretch().As(FIELD(map.SideBarClickout)),
            sideBar(View().Do(SideBarCollect::BuildView), Left, -SideBarWidth).As(FIELD(map.SideBarCollect)),
            sideBar(View().Do(SideBarPrestige::BuildView), Right, SideBarWidth).As(FIELD(map.SideBarPrestige)),
            endMarker(Left).As(FIELD(map.SideBarCollectEndX)),
            endMarker(Right).As(FIELD(map.SideBarPrestigeEndX)),
            Box({
                    Solid(colors::Clear).Add<Button>().Stretch(),
                    Picture("rays").Tint(Color::Rgb(0xFFE071)).Over(Center).As(FIELD(map.FanfareRays)),
                    Ribbon(Outlined({}, Huge).As(FIELD(map.FanfareText)))
                        .Width(1000)
                        .Height(168)
                        .Over(Center, {0, 360})
                        .As(FIELD(map.FanfareBanner)),
                })
                .Stretch()
                .Hidden()
                .As(FIELD(map.Fanfare)),
        })
        .Stretch()
        .Onto(root);
    map.canvasRectTransform = &root;
}

}  // namespace vosk
