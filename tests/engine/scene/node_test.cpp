/*
 * Checks where nodes end up when their own placement or that of a node above them changes, through
 * scaling, turning, reparenting, anchoring and reordering. Values are read back between changes,
 * so a world place kept from before a change would show as a wrong number.
 */
#include "engine/engine_fixture.h"

namespace vosk::engine {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, TheWorldPlaceFollowsEveryChangeAbove) {
    Node& top = Node::Create("top");
    Node& leaf = top.AddChild("middle").AddChild("leaf");
    leaf.SetLocalPosition({1, 0});
    EXPECT_THAT(leaf.Position(), IsAt(1, 0));
    top.SetLocalPosition({10, 10});
    EXPECT_THAT(leaf.Position(), IsAt(11, 10));
    top.SetScale(2);
    EXPECT_THAT(leaf.Position(), IsAt(12, 10));
    // At scale 2 the leaf is (2, 0) from top; a quarter turn makes that (0, 2).
    top.SetRotation(90);
    EXPECT_THAT(leaf.Position(), IsAt(10, 12));
    // From top this is (-4, 0). Turned back it is (0, 4), and halved (0, 2).
    leaf.SetPosition({6, 10});
    EXPECT_THAT(leaf.LocalPosition(), IsAt(0, 2));
}

TEST_F(Nodes, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    Node& cart = Node::Create("cart");
    cart.SetLocalPosition({10, 0});
    cart.SetScale(2);
    cart.SetRotation(90);
    Node& ore = Node::Create("ore");
    ore.SetLocalPosition({10, 4});
    ore.SetScale({-1, 1});

    ore.SetParent(cart, Keep::World);
    EXPECT_THAT(ore.Position(), IsAt(10, 4));
    EXPECT_THAT(ore.Scale(), IsAt(-0.5, 0.5));
    EXPECT_NEAR(ore.Rotation(), -90, 0.01);
    EXPECT_THROW(cart.SetParent(ore), std::invalid_argument);

    // By default the local place is kept. On the cart it was (0, 4) turned back to (4, 0) and
    // halved, hence (2, 0).
    ore.SetParent(Node::Create("floor"));
    EXPECT_THAT(ore.Position(), IsAt(2, 0));
}

TEST_F(Nodes, AnchorsFollowTheParentsBoxAndTheOutermostCanvasIsTheScreen) {
    Node& holder = Node::Create("holder");
    holder.SetLocalPosition({-500, 70});
    Node& screen = holder.AddChild("screen");
    Node& panel = AddBox(screen, "panel", {{100, 100}, {500, 300}});
    Node& inner = panel.AddChild("inner");
    inner.SetPivot({0, 1});
    inner.Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
    EXPECT_FALSE(inner.IsUI());

    screen.Add<Canvas>();
    panel.Add<Canvas>(1);
    EXPECT_TRUE(inner.IsUI());
    EXPECT_EQ(screen.WorldRect(), (Rect{{0, 0}, {1080, 1920}}));
    EXPECT_EQ(inner.WorldRect(), (Rect{{110, 140}, {470, 280}}));
    // The panel widens about its middle, x = 300, to span 0 to 600; the margins of 10 and 30 stay.
    panel.SetWidth(600);
    EXPECT_EQ(inner.WorldRect(), (Rect{{10, 140}, {570, 280}}));
}

TEST_F(Nodes, SiblingIndicesStayTrueThroughMovesAndDeaths) {
    Node& list = Node::Create("list");
    for (const char* name : {"a", "b", "c", "d"}) list.AddChild(name);
    list.Find("a")->SetAsLastSibling();
    // An index below zero means the front. The order goes b c d a, then d b c a, then d c a.
    list.Find("d")->SetSiblingIndex(-5);
    list.Find("b")->Destroy();
    Frames();
    for (const auto& child : list.Children()) journal.Note(child->Name() + std::to_string(child->SiblingIndex()));
    EXPECT_EQ(journal.Take(), "d0 c1 a2");
}

}  // namespace
}  // namespace vosk::engine
