/*
 * Drags, flings and wheels a scroll view with simulated pointer input and checks how far its
 * content has moved. The fixture pairs a fixed box with a content node whose stack layout sets the
 * height from its rows. The offset counts upwards from 0 at the top of the list to the part that
 * does not fit, here 2000 - 500 = 1500. A last test instead fits the box to the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace vosk::engine {
namespace {

/// A list of twenty rows of 100 in a box of 400 by 500.
class Scrolling : public EngineTest {
protected:
    Scrolling() {
        // Anchored and pivoted at the top edge, so the list grows downwards and an offset of 0
        // shows its first row.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5F, 1});
        content.Add<StackLayout>(StackDef{.fitHeight = true});
        for (int i = 0; i < 20; ++i) content.AddChild("row").SetSize({400, 100});
    }

    /// Drags upwards by 30 pixels a frame, and keeps hold.
    void Pull(int frames) {
        Inputs().PressPointer({200, 100});
        // The press gets a frame of its own before any move; with no moves to follow, Pull(0) is a
        // plain touch.
        Frames();
        for (int i = 0; i < frames; ++i) {
            Inputs().MovePointer(Inputs().PointerPosition() + Vec2{3, 30});
            Frames();
        }
    }

    void LetGo() {
        Inputs().ReleasePointer(Inputs().PointerPosition());
        Frames();
    }

    Node& box = AddBox(NewCanvas(), "box", {{0, 0}, {400, 500}});
    Node& content = box.AddChild("content");
    ScrollView& view = box.Add<ScrollView>(content, ScrollView::Axes::Vertical);
};

TEST_F(Scrolling, FollowsTheFingerAndGlidesOnUntilCaught) {
    Pull(10);
    // Ten frames of 30 pixels; the 3 sideways in each are ignored by a vertical view.
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 300));
    LetGo();
    Frames(10);
    EXPECT_GT(view.OffsetY(), 500);

    const float caughtAt = view.OffsetY();
    Pull(0);
    LetGo();
    Frames(10);
    // The touch alone ends the glide, and letting go without a move starts no new one.
    EXPECT_EQ(view.OffsetY(), caughtAt);
}

TEST_F(Scrolling, DoesNotGlideAfterTheFingerRested) {
    Pull(10);
    // Holding still uses up the speed of the drag, so letting go leaves the list at 300.
    Frames(30);
    LetGo();
    Frames(30);
    EXPECT_NEAR(view.OffsetY(), 300, 0.01);
}

TEST_F(Scrolling, KeepsTheContentOverTheBoxWhenItShrinksEvenWhileDisabled) {
    view.SetOffsetY(9999);
    EXPECT_EQ(view.OffsetY(), 1500);
    view.SetEnabled(false);
    content.SetScale(0.5F);
    Pull(2);
    // At half scale the list is 1000 high, so at most 500 can be hidden. The drag has no effect
    // while the view is disabled, but the limit still holds.
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 500));

    content.DestroyChildren();
    Frames();
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 0));
}

TEST_F(Scrolling, RevealsByTheShortestWayEvenBeforeItsDialogHasOpened) {
    // At scale 0 every world rectangle shrinks to a point, so the offset has to come from local
    // sizes.
    box.SetScale(0);
    // The rows depend on each other's result. Row 9 ends at 1000, so 500 brings it to the bottom
    // edge; row 6 is then in sight and nothing moves; row 2 lies above, and 200 puts it at the top
    // edge.
    for (const auto& [row, offset] : {std::pair{9, 500}, {6, 500}, {2, 200}}) {
        view.Reveal(content.Child(row));
        EXPECT_EQ(view.OffsetY(), offset) << row;
    }
}

TEST_F(Scrolling, TheWheelScrollsUnlessItIsOverridden) {
    // The pointer has to be over the box for the wheel to reach it.
    Inputs().MovePointer({200, 100});
    Inputs().TurnWheel(-1);
    Frames();
    const float offset = view.OffsetY();
    EXPECT_GT(offset, 0);

    float zoom = 0;
    view.WheelOverride = [&](const PointerEvent&, float steps) { zoom += steps; };
    Inputs().TurnWheel(2);
    Frames();
    EXPECT_EQ(zoom, 2);
    // The override receives the steps in place of the view, whose offset stays.
    EXPECT_EQ(view.OffsetY(), offset);
}

using ScrollViewFit = EngineTest;

TEST_F(ScrollViewFit, ItsBoxTakesTheListsHeightUpToTheTallest) {
    // A panel hung from its top: a heading of 120 over the list, within a padding of 20.
    Node& panel = AddBox(NewCanvas(), "panel", {{0, 0}, {400, 1000}});
    panel.SetPivot({0.5F, 1});
    panel.Add<StackLayout>(StackDef{.spacing = 0, .padding = Insets::Sides(0, 20), .across = Align::Stretch});
    panel.AddChild("heading").SetSize({400, 120});
    Node& list = panel.AddChild("list");
    list.Add<LayoutItem>().flex = 1;
    Node& content = list.AddChild("content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5F, 1});
    content.Add<StackLayout>(StackDef{.fitHeight = true});
    ScrollView& view = list.Add<ScrollView>(content, ScrollView::Axes::Vertical);
    const float top = panel.LocalRect().max.y + panel.LocalPosition().y;

    // Heading and padding take 120 + 20 + 20 = 160, so three rows give 460 and one gives 260.
    // Twenty would need 2160 and stop at 1000. Going from twenty to one also checks that the panel
    // shrinks again.
    for (const auto& [rows, height] : {std::pair{3, 460}, {20, 1000}, {1, 260}}) {
        content.DestroyChildren();
        for (int i = 0; i < rows; ++i) content.AddChild("row").SetSize({400, 100});
        view.FitBoxToContent(panel, 1000);
        EXPECT_EQ(panel.Size().y, height) << rows;
        // The top edge must stay where it was, whatever the height.
        EXPECT_EQ(panel.LocalRect().max.y + panel.LocalPosition().y, top) << rows;
    }
}

}  // namespace
}  // namespace vosk::engine
