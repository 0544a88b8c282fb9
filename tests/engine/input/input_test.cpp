/*
 * Checks the way from raw pointer, touch and key input to the node that receives it. Hit tests ask
 * directly which node lies under a point; strokes queue a press, moves and a release, run frames,
 * and compare the events that small components wrote into a shared journal. Since the journal is
 * one string, a test fixes the order of events as well as their number. The last tests read the
 * input's state frame by frame instead.
 */
#include "engine/input/input.h"

#include "engine/engine_fixture.h"
#include "engine/render/mask.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace vosk::engine {
namespace {

// Writes each tap event into the journal, and with a click its count, so a double tap ends in
// "click2".
class Tapped : public Component, public TapHandler {
public:
    explicit Tapped(Journal& journal) : journal_(journal) {}

    void OnPointerDown(const PointerEvent&) override { journal_.Note("down"); }
    void OnPointerUp(const PointerEvent&) override { journal_.Note("up"); }
    void OnPointerExit(const PointerEvent&) override { journal_.Note("exit"); }
    void OnPointerClick(const PointerEvent& event) override {
        journal_.Note("click" + std::to_string(event.clickCount));
    }

private:
    Journal& journal_;
};

class Dragged : public Component, public DragHandler {
public:
    explicit Dragged(Journal& journal) : journal_(journal) {}

    void OnBeginDrag(const PointerEvent&) override { journal_.Note("begin"); }
    // Only the sideways part is noted, rounded to whole pixels. A straight vertical move would
    // read 0.
    void OnDrag(const PointerEvent& event) override { journal_.Note(std::to_string(std::lround(event.delta.x))); }
    void OnEndDrag(const PointerEvent&) override { journal_.Note("end"); }

private:
    Journal& journal_;
};

class Pointing : public EngineTest {
protected:
    static constexpr Rect Corner{{0, 0}, {200, 200}};
    static constexpr Vec2 Inside{100, 100};

    /// Presses at the first point and lets go at the last.
    std::string Stroke(const std::vector<Vec2>& points) {
        // Everything is queued at once, but a press and its release are not handled in the same
        // frame, so two frames are needed. The first move goes to the point of the press and
        // changes nothing.
        Inputs().PressPointer(points.front());
        for (const Vec2 point : points) Inputs().MovePointer(point);
        Inputs().ReleasePointer(points.back());
        Frames(2);
        return journal.Take();
    }

    // An image lets taps through unless it is told to catch them, which is why the plain
    // "decoration" below is never hit.
    static Node& AddPanel(Node& parent, std::string name, Rect box = Corner) {
        Node& panel = AddBox(parent, std::move(name), box);
        panel.Add<Image>().SetCatchesTaps(true);
        return panel;
    }

    static std::string NameAt(Vec2 point = Inside) {
        const Node* hit = HitTest(point);
        return hit ? hit->Name() : "nothing";
    }

    // The engine belongs to the base class, so it already runs when this canvas is made.
    Node& canvas = NewCanvas();
};

TEST_F(Pointing, TheTopmostInDrawingOrderIsHit) {
    Node& first = AddPanel(canvas, "first");
    Node& lifted = AddPanel(first, "lifted");
    AddPanel(canvas, "second");
    AddBox(canvas, "decoration", Corner).Add<Image>();
    AddPanel(NewCanvas(-1), "below");
    // "second" is a later sibling than "first" and is therefore drawn over it and its child. The
    // decoration lies higher still but catches nothing, and "below" has a lower canvas order.
    EXPECT_EQ(NameAt(), "second");

    // A canvas of its own takes the node out of its parent's drawing order and puts it above the
    // outer canvas, although both have order 0.
    lifted.Add<Canvas>(0);
    EXPECT_EQ(NameAt(), "lifted");
    Node& later = AddPanel(NewCanvas(), "later");
    EXPECT_EQ(NameAt(), "later");
    // Between canvases of equal order the place among siblings decides, so moving the later one to
    // the front of the row puts it underneath.
    later.Parent()->SetSiblingIndex(0);
    EXPECT_EQ(NameAt(), "lifted");
    lifted.Get<Canvas>()->SetOrder(-2);
    EXPECT_EQ(NameAt(), "second");
}

TEST_F(Pointing, WhatIsHiddenCollapsedFrozenOrClippedCatchesNothing) {
    const std::function<void(Node&)> spoilers[] = {
        [](Node& holder) { holder.SetActive(false); },
        [](Node& holder) {
            // With no width left, the panel covers no point.
            holder.SetScale({0, 1});
        },
        [](Node& holder) { holder.Freeze(); },
        [](Node& holder) { holder.Add<Mask>(); },
        [](Node& holder) { holder.Child(0).Get<Image>()->SetEnabled(false); },
    };
    for (const auto& spoil : spoilers) {
        // The holder is only 50 wide while its panel reaches 200, and the tested point is at 100.
        // The panel is thus hit beyond its holder's edge until the mask cuts it off there.
        Node& holder = AddBox(canvas, "holder", {{0, 0}, {50, 50}});
        AddPanel(holder, "panel");
        EXPECT_EQ(NameAt(), "panel");
        spoil(holder);
        // The difference of the addresses is the index of the case that failed. Spoiled holders
        // stay on the canvas, so each must go on catching nothing while the next is tried.
        EXPECT_EQ(NameAt(), "nothing") << &spoil - spoilers;
    }
}

TEST_F(Pointing, AButtonWithAnAlphaThresholdIsMissedWhereItsPictureIsClear) {
    // Two columns over 200 pixels: x = 20 falls into the left one with alpha 0, x = 180 into the
    // right one with 255. Without a threshold the alpha is not looked at, and the whole box is
    // hit.
    const Sprite rightHalf{.size = {200, 200}, .hitAlpha = {0, 255}, .hitColumns = 2};
    Node& island = AddBox(canvas, "island", Corner).Add<Button>().GetNode();
    Image& image = island.Add<Image>(&rightHalf);
    EXPECT_EQ(NameAt({20, 100}), "island");
    image.SetAlphaHitThreshold(0.5F);
    EXPECT_EQ(NameAt({20, 100}), "nothing");
    EXPECT_EQ(NameAt({180, 100}), "island");
}

TEST_F(Pointing, CollidersTakeWhatNoUICaughtByPriorityThenSize) {
    const auto addCollider = [](std::string name, float size, int priority) {
        Node& node = Node::Create(std::move(name));
        node.SetPosition({1, -20});
        node.Add<Collider>(Rect::Around({}, {size, size}), priority);
    };
    const Vec2 point{640, 960};
    addCollider("small", 1, 0);
    addCollider("large", 2, 0);
    // Without a camera a point on the screen has no place in the world, so no collider is found.
    EXPECT_EQ(NameAt(point), "nothing");
    Node::Create("camera").Add<Camera>().GetNode().SetPosition({0, -20});
    // Both have priority 0 and the same centre, so the smaller wins although the larger was added
    // later. The next one is the largest of all and wins by its priority.
    EXPECT_EQ(NameAt(point), "small");
    addCollider("urgent", 3, 1);
    EXPECT_EQ(NameAt(point), "urgent");

    HitTest(point)->Add<Tapped>(journal);
    EXPECT_EQ(Stroke({point}), "down up click1");
    EXPECT_EQ(Stroke({point, point + Vec2{0, 40}}), "down exit up");
    EXPECT_FALSE(Inputs().IsPointerOverUI());
    // The sheet has no handler of its own, yet it keeps the tap from the collider behind it.
    AddPanel(canvas, "sheet", {{0, 0}, ScreenSize()});
    EXPECT_EQ(Stroke({point}), "");
    EXPECT_TRUE(Inputs().IsPointerOverUI());
}

TEST_F(Pointing, TapsBubbleAndCountAndNeedToEndWhereTheyBegan) {
    // The holder has no size and cannot be hit itself. It hears the taps because they rise from
    // the panel to its parent.
    Node& holder = AddBox(canvas, "holder", {});
    holder.Add<Tapped>(journal);
    AddPanel(holder, "panel");
    EXPECT_EQ(Stroke({Inside}), "down up click1");
    EXPECT_EQ(Stroke({Inside}), "down up click2");
    // Thirty frames are half a second, long enough for the count to start again at 1. The move
    // that follows stays on the panel and still clicks, while x = 300 lies outside it and does
    // not.
    Frames(30);
    EXPECT_EQ(Stroke({Inside, {150, 150}}), "down up click1");
    EXPECT_EQ(Stroke({Inside, {300, 100}}), "down exit up");
}

TEST_F(Pointing, ADragTakesOverPastTheThreshold) {
    Node& list = AddBox(canvas, "list", Corner);
    list.Add<Dragged>(journal);
    AddBox(list, "row", Corner).Add<Tapped>(journal);
    // A move of 15 is still a tap, one of 30 is a drag. The step to 115 is not reported by itself:
    // the first delta is the whole 30 from the press, and the way back gives -30. The row gets its
    // exit and up, but no click.
    EXPECT_EQ(Stroke({Inside, {115, 100}}), "down up click1");
    EXPECT_EQ(Stroke({Inside, {115, 100}, {130, 100}, Inside}), "down exit begin 30 -30 up end");
}

TEST_F(Pointing, ADisabledButtonPassesTapsUpAndAnUninteractableOneSwallowsThem) {
    Node& holder = AddBox(canvas, "holder", {});
    holder.Add<Tapped>(journal);
    Button& button = AddBox(holder, "button", Corner).Add<Button>();
    button.Clicked.Add(button, journal.Noting("clicked"));
    // The holder above notes nothing here, so the button has used the tap up. It does the same
    // when it cannot be interacted with, only without its own callback.
    EXPECT_EQ(Stroke({Inside}), "clicked");
    button.SetInteractable(false);
    EXPECT_EQ(Stroke({Inside}), "");
    // Once disabled, the button no longer handles taps, but its box is still hit and the holder
    // gets them.
    button.SetEnabled(false);
    EXPECT_EQ(Stroke({Inside}), "down up click1");
}

TEST_F(Pointing, APressEndsWithoutAClickWhenItsTargetGoesOrItIsCancelled) {
    // A node that is destroyed or frozen hears nothing after its down. A cancelled press, or one
    // joined by a second finger, is closed with exit and up, so the node can undo its pressed
    // look.
    const std::pair<std::function<void(Node&)>, std::string> cases[] = {
        {[](Node& node) { node.Destroy(); }, "down"},
        {[](Node& node) { node.Freeze(); }, "down"},
        {[](Node&) { Inputs().CancelPointer(); }, "down exit up"},
        {[](Node&) {
             Inputs().SetTouch(2, {900, 900});
         },
         "down exit up"},
    };
    for (const auto& [interrupt, expected] : cases) {
        Node& node = AddBox(canvas, "node", Corner).Add<Tapped>(journal).GetNode();
        Inputs().SetTouch(1, Inside);
        Frames();
        interrupt(node);
        Frames();
        Inputs().EndTouch(1);
        // Both fingers are lifted in each case, though only the last one put the second down, so
        // none is carried over into the next.
        Inputs().EndTouch(2);
        Frames();
        EXPECT_EQ(journal.Take(), expected);
        EXPECT_FALSE(Inputs().PointerIsHeld());
    }
}

TEST_F(Pointing, PollingSeesEveryEventInItsOrder) {
    Input& input = Inputs();
    input.PressPointer(Inside);
    input.MovePointer({5, 5});
    input.ReleasePointer({5, 5});
    input.Type("a");
    input.Type("b");
    input.PressKey(Key::Backspace);
    // The first frame takes only the press: the pointer is still at its first point although the
    // move is queued.
    Frames();
    EXPECT_TRUE(input.PointerWentDown() && input.PointerIsHeld() && !input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), Inside);
    Frames();
    EXPECT_TRUE(!input.PointerWentDown() && !input.PointerIsHeld() && input.PointerWentUp());
    // Letters typed one after another are gathered in one frame, but the key pressed after them
    // waits for the next, so a reader that handles text and keys by frame keeps their order.
    EXPECT_EQ(input.TypedText(), "ab");
    EXPECT_FALSE(input.KeyWentDown(Key::Backspace));
    Frames();
    EXPECT_TRUE(input.KeyWentDown(Key::Backspace));
}

TEST_F(Pointing, APinchReportsEachFingersMoveForOneFrame) {
    Inputs().SetTouch(4, Inside);
    Inputs().SetTouch(9, {300, 300});
    Frames();
    // Stops the test here if a touch is missing, since the lines below index the second one.
    ASSERT_EQ(Inputs().Touches().size(), 2U);
    Inputs().SetTouch(9, {310, 300});
    Inputs().SetTouch(9, {330, 290});
    Frames();
    // Two moves within one frame add up: from (300, 300) by way of (310, 300) to (330, 290) is 30
    // across and 10 down. The pointer stays with the first finger, and a frame without a move
    // brings the delta back to zero.
    EXPECT_THAT(Inputs().Touches()[1].delta, IsAt(30, -10));
    EXPECT_EQ(Inputs().PointerPosition(), Inside);
    Frames();
    EXPECT_THAT(Inputs().Touches()[1].delta, IsAt(0, 0));
}

}  // namespace
}  // namespace vosk::engine
