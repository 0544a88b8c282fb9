/*
 * Builds small trees of boxes under a canvas, lets a frame pass and compares the rectangles that
 * stack and grid layouts give them. Coordinates grow upwards, so a column starts at the highest y.
 * Tests then change a size, a text or a node's visibility and check that the new result arrives
 * with the next frame, or with a direct rebuild. The 400 by 300 panel is the usual parent.
 */
#include "engine/ui/layout.h"

#include "engine/block_font.h"
#include "engine/engine_fixture.h"
#include "engine/text/text.h"

namespace vosk::engine {
namespace {

class Layouts : public EngineTest {
protected:
    static Node& AddItem(Node& parent, Vec2 size) { return AddBox(parent, "item", {{}, size}); }

    Node& canvas = NewCanvas();
    Node& panel = AddBox(canvas, "panel", {{0, 0}, {400, 300}});
};

TEST_F(Layouts, AColumnAlignsAlongAndAcrossWhateverThePivots) {
    struct Case {
        Align along;
        Align across;
        Rect first;
        Rect second;
    };
    // The padding reads left 10, top 20, right 30, bottom 40, which leaves 360 by 240. Centred
    // items take 50 + 10 + 30 = 90 of the height, from 205 down to 115. Stretched ones get (240 -
    // 10) / 2 = 115 each. Stretching comes last because it changes the item sizes the other cases
    // count on.
    const Case cases[] = {
        {Align::Start, Align::Start, {{10, 230}, {110, 280}}, {{10, 190}, {70, 220}}},
        {Align::Center, Align::Center, {{140, 155}, {240, 205}}, {{160, 115}, {220, 145}}},
        {Align::End, Align::End, {{270, 80}, {370, 130}}, {{310, 40}, {370, 70}}},
        {Align::Stretch, Align::Stretch, {{10, 165}, {370, 280}}, {{10, 40}, {370, 155}}},
    };
    StackLayout& column = panel.Add<StackLayout>();
    Node& first = AddItem(panel, {100, 50});
    Node& second = AddItem(panel, {60, 30});
    // An odd pivot for one item, which must not shift its rectangle.
    second.SetPivot({1, 0});
    for (const Case& c : cases) {
        column.SetDef({.spacing = 10, .padding = {10, 20, 30, 40}, .along = c.along, .across = c.across});
        Frames();
        EXPECT_EQ(first.WorldRect(), c.first);
        EXPECT_EQ(second.WorldRect(), c.second);
    }
}

TEST_F(Layouts, FlexibleItemsShareWhatTheShownOnesLeave) {
    panel.Add<StackLayout>(StackDef{.vertical = false, .across = Align::Stretch});
    Node& fixed = AddItem(panel, {100, 0});
    AddItem(panel, {}).Add<LayoutItem>().flex = 1;
    Node& wide = AddItem(panel, {});
    wide.Add<LayoutItem>().flex = 3;
    Node& badge = AddItem(panel, {20, 20});
    badge.Add<LayoutItem>().ignored = true;
    Frames();
    // The fixed item leaves 300, shared 1 to 3 as 75 and 225, so this one starts at 175. The
    // ignored badge takes no share and stays where it was.
    EXPECT_EQ(wide.WorldRect(), (Rect{{175, 0}, {400, 300}}));
    EXPECT_EQ(badge.WorldRect(), (Rect{{0, 0}, {20, 20}}));

    fixed.SetActive(false);
    Frames();
    // With the fixed item hidden, 400 is shared as 100 and 300.
    EXPECT_EQ(wide.WorldRect(), (Rect{{100, 0}, {400, 300}}));
}

TEST_F(Layouts, AChangeDeepDownReachesEveryLayoutThatDependsOnItInTheSameFrame) {
    const StackDef fitting{.padding = Insets::All(5), .fitWidth = true, .fitHeight = true};
    panel.Add<StackLayout>(fitting);
    Node& inner = panel.AddChild("inner");
    inner.Add<StackLayout>(fitting);
    Node& leaf = AddItem(inner, {100, 50});
    Node& spare = AddItem(inner, {10, 10});

    Node& backdrop = panel.AddChild("backdrop");
    // Being ignored, the backdrop takes its size from the panel without adding to it.
    backdrop.Add<LayoutItem>().ignored = true;
    backdrop.Stretch();
    backdrop.Add<StackLayout>(StackDef{.across = Align::Stretch});
    Node& stripe = AddItem(backdrop, {0, 4});
    Frames();
    // The leaf's 100 and the two heights, 60, gain 10 from each of the two paddings.
    EXPECT_THAT(panel.Size(), IsAt(120, 80));

    leaf.SetWidth(40);
    spare.Destroy();
    Frames();
    EXPECT_THAT(panel.Size(), IsAt(60, 70));
    // The change goes up from the leaf to the panel, then down through the backdrop to its stripe,
    // within one frame.
    EXPECT_THAT(stripe.Size(), IsAt(60, 4));
}

TEST_F(Layouts, RunsOnlyWhenStaleAndCatchesUpAfterBeingHidden) {
    panel.Add<StackLayout>(StackDef{.fitHeight = true});
    Node& item = AddItem(panel, {10, 10});
    Frames();
    item.SetLocalX(77);
    Frames();
    // Moving an item does not make its layout stale, so the place set by hand stays.
    EXPECT_EQ(item.LocalPosition().x, 77);

    panel.SetActive(false);
    item.SetHeight(20);
    RebuildLayout(canvas);
    // Asked for by name, a hidden panel is laid out too, even after a rebuild from the canvas.
    RebuildLayout(panel);
    EXPECT_EQ(panel.Size().y, 20);
    item.SetHeight(30);
    Frames();
    panel.SetActive(true);
    Frames();
    // The height changed while hidden, with a frame passing in between, and must still be taken up
    // on showing.
    EXPECT_EQ(panel.Size().y, 30);
}

TEST_F(Layouts, WrappedTextGetsItsWidthBeforeItsHeightIsAsked) {
    BlockFont font;  // At size 100 a letter is 50 wide.
    const Provide<Font> provided(font);
    panel.Add<StackLayout>(StackDef{.across = Align::Stretch, .fitHeight = true});
    Text& body = panel.AddChild("body").Add<Text>(
        "one two", TextStyle{.size = 100, .lineSpacing = 1, .wrap = true, .fitHeight = true});
    Text& loose = canvas.AddChild("loose").Add<Text>("ab", TextStyle{.size = 100, .fitWidth = true});
    Frames();
    const float oneLine = panel.Size().y;
    EXPECT_NEAR(loose.GetNode().Size().x, 100, 0.01);

    // Any two of the words need at least 300, so at 200 each stands on its own line, adding 100
    // for each further one.
    panel.SetWidth(200);
    Frames();
    EXPECT_NEAR(panel.Size().y, oneLine + 100, 0.01);

    body.SetText("one two six");
    loose.SetText("abcd");
    Frames();
    EXPECT_NEAR(panel.Size().y, oneLine + 200, 0.01);
    EXPECT_NEAR(loose.GetNode().Size().x, 200, 0.01);
}

TEST_F(Layouts, AGridFillsRowsFromTheTopAndMayCentreTheLast) {
    // Hung from its top at y 300, the panel grows downwards and the first row stays put.
    panel.SetPivot({0.5F, 1});
    panel.SetPosition({200, 300});
    GridDef def{.columns = 3, .cell = {100, 50}, .spacing = {10, 20}};
    GridLayout& grid = panel.Add<GridLayout>(def);
    for (int i = 0; i < 4; ++i) panel.AddChild("cell");
    Frames();
    // Two rows of 50 and a gap of 20. Across, three cells and two gaps take 320 of 400, leaving 40
    // on either side.
    EXPECT_EQ(panel.Size().y, 120);
    EXPECT_EQ(panel.Child(2).WorldRect(), (Rect{{260, 250}, {360, 300}}));
    EXPECT_EQ(panel.Child(3).WorldRect(), (Rect{{40, 180}, {140, 230}}));

    def.centerLastRow = true;
    grid.SetDef(def);
    Frames();
    EXPECT_EQ(panel.Child(3).WorldRect(), (Rect{{150, 180}, {250, 230}}));

    panel.Child(1).SetActive(false);
    Frames();
    EXPECT_EQ(panel.Size().y, 50);
    // Three shown cells fill one row, and this one moves up into its third place.
    EXPECT_EQ(panel.Child(3).WorldRect(), (Rect{{260, 250}, {360, 300}}));
}

}  // namespace
}  // namespace vosk::engine
