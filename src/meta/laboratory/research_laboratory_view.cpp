/*
 * Builds the laboratory's screen: the scrolling map of skill trees, the bar of counters over it,
 * the detail panel and the cover that hides the trees until the purchase. A skill's id fixes its
 * place: the hundreds choose the tree and the last two digits index `Places`, from which `Centre`
 * works out map coordinates for nodes, headings and pipes alike. `BuildView` adds the two
 * controllers to the root first, because the views write pointers to their nodes into the
 * controllers' fields. `SkillNode` serves both the trees and the panel, so a change to it shows in
 * both.
 */
#include <array>
#include <cmath>

#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "meta/laboratory/research_laboratory.h"
#include "meta/laboratory/skill_point.h"
#include "meta/laboratory/skill_point_detail.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

constexpr float NodeSide = 136;
constexpr float TreeWidth = 1080;
/// The nodes keep clear of the screen's edges, glow and all.
constexpr float TreeSpread = 1020;
// Bounds both the ids that are looked up and `Places`: a skill whose id ends in 20 or more gets no
// node.
constexpr int TreeSize = 20;

/// Between a tree's rows: a tree and its heading fill a screen, so that a taller screen spreads them further apart.
float RowPitch() {
    // The extra height is shared among the seven rows of a tree. On a screen 2340 high the pitch
    // is 276 + 420 / 7 = 336 and a tree is 7 * 336 = 2352, so a tree stays 12 taller than the
    // screen whatever its height. A screen under 1920 draws the rows closer.
    return 276 + (engine::ScreenSize().y - 1920) / 7;
}
float TreeHeight() {
    return 7 * RowPitch();
}
// The trees stand one below another, and the extra row leaves room to scroll past the last one.
// With three trees and a pitch of 276 that is 3 * 1932 + 276 = 6072.
float MapHeight() {
    return TreeHeight() * ContinentCount + RowPitch();
}
constexpr float PanelHeight = 560;
constexpr float PanelWidth = 1048;

/// Where each node of a tree lies: its column (of seven, from the left) and its row (from the root down).
struct Place {
    float column;
    float row;
};
// The index is the last two digits of the skill's id, so the order here must follow the table:
// skill 107 takes entry 7, column 1 of row 2, in the second tree. Half columns centre a node over
// a pair, as 1.5 does above 1 and 2.
constexpr std::array<Place, TreeSize> Places{{
    {3, 0},                                        // the root
    {0, 1},    {0, 2},    {0, 3}, {0, 4}, {0, 5},  // mines
    {1.5F, 1}, {1, 2},    {2, 2}, {2, 3}, {2, 4},  // works
    {3.5F, 1}, {3.5F, 2}, {3, 3}, {4, 3}, {4, 4},  // managers
    {5.5F, 1}, {5, 2},    {6, 2}, {5, 3},          // videos
}};

// Indexed by the skill's continent, so the order must match that enum. The words complete picture
// names such as "node_sand" and "major_sakura".
constexpr const char* PathNames[] = {"grass", "sand", "sakura"};

/// The icon of a skill's kind.
std::string IconOf(const SkillEntity::Param& skill) {
    // The root of a tree has its own icon, and a kind without a case here falls back to the teaser
    // icon.
    switch (skill.EffectId) {
        case SkillType::Root: return "skill_root";
        case SkillType::SingleMineSkillNode: return "skill_single_mine";
        case SkillType::AllMinesSkillNode: return "skill_all_mines";
        case SkillType::RegionUnlockCost: return "skill_barrier_cost";
        case SkillType::RegionUnlockDuration: return "skill_barrier_time";
        case SkillType::PrestigeUpgradeCost: return "skill_prestige_cost";
        case SkillType::AdIdleCashFactor: return "skill_ad_idle_cash";
        case SkillType::AdBoostFactor: return "skill_ad_factor";
        case SkillType::AdSingleBoostDuration: return "skill_ad_duration";
        case SkillType::AdMaxBoostDuration: return "skill_ad_max_duration";
        case SkillType::ManagerEffect: return "skill_manager_effect";
        case SkillType::ManagerEffectDuration: return "skill_manager_duration";
        case SkillType::ManagerCooldown: return "skill_manager_cooldown";
        case SkillType::ManagerCost: return "skill_manager_cost";
        default: return "skill_teaser";
    }
}

/// A tree node, or the copy of one in the detail panel.
View SkillNode(const SkillEntity::Param& skill) {
    const std::string path = PathNames[Index(skill.SkillPathID)];
    const std::string lab = "Images/UI/Lab/";
    // A star stands for two levels, rounded up: a skill of 5 levels gets 3 stars, and at the top
    // its last one is half filled.
    const int stars = (skill.MaxLevel + 1) / 2;
    Views starRow;
    for (int i = 0; i < stars; ++i) starRow.push_back(Icon("star_empty", 36).Named("Star"));
    const float side = skill.IsMajor ? NodeSide * 1.2F : NodeSide;
    return Box({
                   Picture("rays").Tint(Color::Rgb(0xFFE071, 0.9F)).Hidden().Named("Burst"),
                   Icon(lab + "node_focus", side * 1.3F).Named("focus"),
                   Icon(lab + (skill.IsMajor ? "major_" : "node_") + path, side)
                       .Add<UIButtonController>()
                       .Named("button"),
                   Icon(lab + IconOf(skill), side * 0.62F).Named("icon"),
                   Icon(lab + "node_blur", side).Named("blur"),
                   Icon(lab + "node_selected", side * 1.3F).Hidden().Named("focusButton"),
                   Icon("level_arrow", 44).Over(TopRight, {-20, -20}).Named("arrow"),
                   Column({
                              Row(std::move(starRow)).Spacing(0).Named("Stars"),
                              Outlined("Level 1", Smallest).Named("Level"),
                          })
                       .Spacing(0)
                       .Over(Bottom, {0, -40})
                       .Named("LevelGroup"),
               })
        .Size(side)
        .Do([id = skill.SkillID](engine::Node& node) {
            // The parts are looked up by the names given above, so renaming one there must be
            // matched here; `Celebrate` finds "Burst" by name as well. `Level` and the stars must
            // stay inside "LevelGroup", with `Level` as its direct child, because `SkillPoint`
            // reaches the group as that text's parent.
            auto& point = node.Add<SkillPoint>();
            point.id = id;
            point.button = node.Find("button")->Get<UIButtonController>();
            point.Level = node.Find("Level")->Get<Text>();
            for (const auto& star : node.Find("Stars")->Children()) point.star.push_back(star->Get<Image>());
            point.arrow = node.Find("arrow")->Get<Image>();
            point.icon = node.Find("icon")->Get<Image>();
            point.blur = node.Find("blur")->Get<Image>();
            point.focus = node.Find("focus")->Get<Image>();
            point.focusButton = node.Find("focusButton")->Get<Image>();
            // The arrow that bobs over a node that can be bought is part of that mark.
            point.arrow->GetNode().SetParent(point.focus->GetNode());
        });
}

// Map coordinates from the middle of the map, with y upwards. Column 3 lands on x = 0 and column 0
// on about -437, where an ordinary node's ring, 88 to a side, still ends inside the map's edge at
// -540. The 1.25 rows above a root leave room for the heading, which sits at row -0.6.
Vec2 Centre(const Place& place, int tree) {
    const float pitch = TreeSpread / 7;
    return {(place.column + 0.5F) * pitch - TreeSpread / 2,
            MapHeight() / 2 - (static_cast<float>(tree) * TreeHeight() + RowPitch() * 1.25F + place.row * RowPitch())};
}

/// The pipe from a node to the one it needs.
View Link(int skill, Vec2 from, Vec2 to) {
    // A bar as long as the distance, laid on the midpoint and turned to the slope. From skill 1 to
    // its root at a pitch of 276 the step is 437 across and 276 up, which gives a length of about
    // 517 and a turn of about 32 degrees.
    const Vec2 along = to - from;
    const float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    const Vec2 middle = (from + to) / 2;
    return View("Link" + std::to_string(skill))
        .Backed("Images/UI/Lab/link_off")
        .Size(along.Length(), 28)
        .Place(middle.x, middle.y)
        .Rotate(degrees);
}

View Trees(ResearchLaboratory& lab) {
    const DataManager& data = DataManager::Instance();
    Views links;
    Views nodes;
    Views headings;
    for (int tree = 0; tree < ContinentCount; ++tree) {
        const std::string title = std::string(DATA_TEXT::CONTINENT::LIST[tree]) + " Research";
        const Vec2 heading = Centre({3, -0.6F}, tree);
        headings.push_back(Ribbon(Outlined(title, Normal)).Width(560).Place(heading.x, heading.y));
        for (int node = 0; node < TreeSize; ++node) {
            const SkillEntity::Param* skill = data.SkillDictionary.Find(tree * 100 + node);
            // An id that the table lacks leaves its place empty, and the other nodes keep theirs.
            if (!skill) continue;
            const Vec2 at = Centre(Places[node], tree);
            if (skill->ParentId != SkillEntity::NoParent) {
                // The parent is placed by its last two digits within the tree being built, so a
                // skill has to hang from one of its own tree.
                links.push_back(Link(skill->SkillID, at, Centre(Places[skill->ParentId % 100], tree)));
            }
            nodes.push_back(SkillNode(*skill).Named("SkillPoint" + std::to_string(skill->SkillID)).Place(at.x, at.y));
        }
    }
    // The pipes run from centre to centre, so they come first and the discs, added last, cover
    // their ends.
    return Box({Box(std::move(links)), Box(std::move(headings)), Box(std::move(nodes))})
        .Size(TreeWidth, MapHeight())
        .As(FIELD(lab.SPMap));
}

// `FIELD` supplies both the reference and the name, which is why one argument at the call fills
// two parameters here. The text has to remain a direct child of this row, since the laboratory
// takes the text's parent for its group.
View Counter(std::string_view icon, Text*& text, std::string_view name, float size = Normal) {
    return Row({Icon(icon, size * 1.3F), Outlined("0", size).As(text, name)}).Spacing(4);
}

}  // namespace

void ResearchLaboratory::BuildView(engine::Node& root) {
    auto& lab = root.Add<ResearchLaboratory>();
    auto& detail = root.Add<vosk::SkillPointDetail>();
    lab.SkillPointDetail = &detail;
    // Skill 1 merely gives the panel's copy its build. `SetData` later puts in the icon, disc and
    // level of the selected skill, but the copy's `id` stays 1, so ask `baseSkillPoint` for a
    // level or a cost, not the copy.
    const SkillEntity::Param& sample = DataManager::Instance().SkillDictionary.At(1);

    // The map must be the first child, as the scroll view takes `Child(0)` for its content. The
    // top inset lets the view begin 8 under the lower edge of the counters' plate, which ends at
    // `ScreenBarHeight` + 128, so no gap opens between them.
    View tree = View("ScrollView")
                    .With({Trees(lab).At(Top)})
                    .Do([](engine::Node& node) { node.Add<ScrollView>(node.Child(0), ScrollView::Axes::Both); })
                    .Stretch({0, ScreenBarHeight + 120, 0, 0})
                    .As(FIELD(lab.scrollRect));

    View top =
        Row({
                PushButton(Tone::Teal, Row({
                                               Counter("Sheets/sprites1/skillpoint1", FIELD(lab.TextSkillPointGrass)),
                                               Counter("Sheets/sprites1/skillpoint2", FIELD(lab.TextSkillPointSand)),
                                               Counter("Sheets/sprites1/skillpoint3", FIELD(lab.TextSkillPointSakura)),
                                               Icon("plus", 48),
                                           })
                                           .Spacing(16))
                    .Size(560, 104)
                    .As(FIELD(lab.ButtonSkillPointGroup)),
                Spacer(),
                Column({
                           Counter("Sheets/sprites1/button_coin", FIELD(lab.TextCash), Small),
                           Counter("Sheets/sprites1/sand_cash", FIELD(lab.TextSandCash), Small),
                           Counter("Sheets/sprites1/sakura_cash", FIELD(lab.TextSakuraCash), Small),
                       })
                    .Spacing(0)
                    .Across(Align::End),
                PushButton(Tone::Red, MenuIcon("reset", 72)).Size(112, 104).As(FIELD(lab.ButtonReset)),
            })
            .Backed("plate")
            .Padding(24, 8)
            .Spacing(16)
            .Height(136)
            .Span(Top, -ScreenBarHeight + 8, 16);

    // The copy and its two anchors share one box, because `SetData` moves the copy to an anchor's
    // local position. The first anchor is 24 higher to make room for the stars and level below an
    // unlocked node. The upgrade button starts without a caption, which `CheckButtonUpgrade`
    // writes.
    View panel =
        Column({
                   Row({
                           Box({
                                   SkillNode(sample).As(FIELD(detail.CurrentSkillPoint)),
                                   Box().Over(Center, {0, 24}).As(FIELD(detail.SkillPointPosition)),
                                   Box().Over(Center).As(FIELD(detail.SkillPointPositionNoLevel)),
                               })
                               .Size(200),
                           Paragraph({}, Normal).Flex().As(FIELD(detail.TextDetail)),
                       })
                       .Spacing(24),
                   Row({
                       PushButton(Tone::Red, Row({MenuIcon("reset", 64), Outlined("Reset", Small)}))
                           .Size(256, ButtonHeight)
                           .As(FIELD(lab.ButtonReset2)),
                       Spacer(),
                       PushButton(Tone::Green, Outlined({}, Normal)).Size(384, 144).As(FIELD(detail.ButtonUpgrade)),
                   }),
               })
            .Backed("frame")
            .CatchesTaps()
            .Padding(56, 48)
            .Spacing(16)
            .Size(PanelWidth, PanelHeight)
            .Do([](engine::Node& node) {
                // It rises from below the screen, by its lower edge.
                node.SetAnchors({0.5F, 0}, {0.5F, 0});
                // With anchor and pivot both on the lower edge, a y of 0 rests the panel on the
                // bottom and -560 puts it just out of sight.
                node.SetPivot({0.5F, 0});
            })
            .As(FIELD(detail.RectTransform));

    View cover = Column({
                            Picture(DATA_RESOURCES::IMAGE::WORLDMAP_RESEARCH_LAB).Scale(1.6F),
                            Gap(80),
                            Outlined("Research Laboratory", Huge),
                            Paragraph("Study new skills that make every mine richer, for skill points of each "
                                      "continent.",
                                      Normal)
                                .Tint(Cream)
                                .Width(800),
                            Coin(CoinType::Cash, Huge).As(FIELD(lab.UnlockCost)),
                            TextButton("Unlock", Tone::Green, Large).Width(448).As(FIELD(lab.LockIcon)),
                        })
                     .Spacing(32)
                     .Across(Align::Center)
                     .Over(Center);
    // The shade catches the taps and comes before the cover, so the unlock button lies over it and
    // still works. The inset keeps the screen's own bar uncovered.
    View lock = Box({Solid(Color::Rgb(0x1C1024, 0.82F)).CatchesTaps().Stretch(), cover})
                    .Stretch({0, ScreenBarHeight, 0, 0})
                    .As(FIELD(lab.LockGroup));

    // The order is the stacking: the panel rises over the map, and the lock comes last to cover
    // map, counters and panel together.
    ScreenFrame("Research Laboratory", "Images/UI/Lab/backdrop", Box({tree, top, panel, lock}).Stretch()).Onto(root);
}

}  // namespace vosk
