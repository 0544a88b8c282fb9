/*
 * Builds small trees of sprites, images, labels, masks and canvases, draws them and checks the
 * commands and vertices that come out. Pictures are named by single letters, so a whole drawing
 * can be read as a string, lowest first. The tests cover paint order, batching, culling, masks,
 * occlusion, font use and the reuse of canvases that have not changed. Draw, and Commands through
 * it, fills the shared list again, so a test must call one of them after a change before it looks
 * at the list.
 */
#include <gmock/gmock.h>

#include "engine/block_font.h"
#include "engine/draw_stage.h"
#include "engine/render/mask.h"
#include "engine/render/skeleton_animation.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite_renderer.h"

namespace vosk::engine {
namespace {

using Kind = DrawList::Command::Kind;

class SceneRendererTest : public DrawStage {
protected:
    /// The picture named by one letter.
    const Sprite* Square(char name) {
        // Asking twice for a letter gives the same sprite and so the same texture, which lets
        // equal letters share a command.
        const Sprite* known = assets.FindSprite(std::string(1, name));
        return known ? known : AddSquare(std::string(1, name));
    }

    Node& AddSprite(Node& parent, char name, int order = 0, Vec2 position = {}) {
        return AddBox(parent, position).Add<SpriteRenderer>(Square(name), order).GetNode();
    }

    Node& AddImage(Node& parent, char name, Vec2 position = {}) {
        return AddBox(parent, position, {100, 100}).Add<Image>(Square(name)).GetNode();
    }

    /// A letter for each command, bottom up; brackets for a mask's layer.
    std::string Commands() {
        std::string names;
        for (const DrawList::Command& command : Draw().commands) {
            if (command.kind != Kind::Draw) {
                names += command.kind == Kind::BeginMask ? '[' : ']';
                continue;
            }
            // A command knows its texture but not its sprite, so the name is looked up backwards.
            // Sprites that share a texture are all written, as with the copy named tall further
            // down; that test only compares with the empty string.
            for (const Sprite* sprite : assets.AllSprites()) {
                if (sprite->texture == command.texture) names += sprite->path;
            }
        }
        return names;
    }

    BlockFont font;
    // Members are destroyed in reverse order, so the font outlives the object that provides it.
    Provide<Font> providedFont{font};
};

TEST_F(SceneRendererTest, TheWorldSortsByOrderThenTreeAndAGroupAsOneThing) {
    AddSprite(*world, 'e', 5);
    Node& group = AddSprite(*world, 'c', 0);
    group.Add<SortingGroup>(2);
    AddSprite(group, 'd', 99);
    AddSprite(group, 'b', -99);
    AddSprite(AddSprite(*world, 'f', 5), 'a', 1);
    // a sorts at 1 and the group at 2, with b, c and d ordered inside it by -99, 0 and 99. e and f
    // tie at 5 and keep their tree order.
    EXPECT_EQ(Commands(), "abcdef");
    // Without the group its sprites sort among the rest by their own orders: b -99, c 0, a 1, e
    // and f 5, d 99.
    group.Get<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(Commands(), "bcaefd");
}

TEST_F(SceneRendererTest, CanvasesLieOverTheWorldAndAnInnerOneEscapesMasks) {
    Node& window = AddBox(*canvas, {400, 0}, {10, 10});
    window.Add<Mask>();
    // Moved back by 400, x and d both lie clear of the 10 wide window. The mask hides x, while d
    // has a canvas of its own and is drawn, above the outer canvas.
    AddImage(window, 'x', {-400, 0});
    AddImage(window, 'd', {-400, 0}).Add<Canvas>(1);
    AddImage(AddImage(*canvas, 'b'), 'c');
    AddSprite(*world, 'a', 1000);
    // The place of the world node does not matter to a canvas below it: e is still on the screen,
    // and last because its order 2 is the highest.
    Node& farAway = AddBox(*world, {500, 500}).AddChild("Overlay");
    farAway.Add<Canvas>(2);
    AddImage(farAway, 'e');
    EXPECT_EQ(Commands(), "abcde");
}

TEST_F(SceneRendererTest, BatchesJoinOnlyAcrossWhatTheyDoNotOverlap) {
    for (float y = -8; y <= 8; y += 2) {
        for (const char name : {'a', 'b', 'c'}) AddSprite(*world, name, 0, {0, y});
    }
    // Nine rows of three overlapping squares need only three commands, since squares of different
    // rows do not overlap and may be drawn out of turn.
    EXPECT_EQ(Commands(), "abc");
    // This square overlaps the b and c of the middle row and must lie over them, so it cannot join
    // the first command and opens a fourth.
    AddSprite(*world, 'a', 0, {0.9F, 0});
    EXPECT_EQ(Commands(), "abca");
}

TEST_F(SceneRendererTest, EveryKindOfChangeBringsACulledSubtreeBack) {
    const std::function<void(Node & parent, Node & leaf)> changes[] = {
        [](Node&, Node& leaf) { leaf.SetLocalY(30); },
        [](Node& parent, Node&) { parent.SetLocalY(-10); },
        [](Node& parent, Node&) {
            // Only the parent changes; the leaf comes into view because its distance above the
            // parent is tripled.
            parent.SetScale({1, 3});
        },
        [](Node&, Node& leaf) {
            leaf.Get<SpriteRenderer>()->SetSize({1, 50});
        },
        [](Node& parent, Node&) { parent.SetHeight(40); },
        [](Node& parent, Node&) { parent.Child(1).SetActive(true); },
        [](Node& parent, Node& leaf) { leaf.SetParent(*parent.Parent()); },
        [](Node&, Node& leaf) { leaf.Add<SpriteRenderer>().SetSprite(FindSprite("tall")); },
    };
    Sprite tall = *Square('a');
    tall.path = "tall";
    tall.size = tall.content.max = {100, 3000};
    assets.AddSprite(tall);

    for (const auto& change : changes) {
        // The parent lies below the view and so does the leaf, which hangs on the parent's top
        // edge and rises when the parent grows taller. The second child would be in view, at -30 +
        // 30 = 0, but is switched off. Each change alone must make something visible.
        Node& parent = AddBox(world->AddChild("Shaft"), {0, -30});
        Node& leaf = AddSprite(parent, 'a', 0, {0, 9});
        leaf.SetAnchors({0.5F, 1}, {0.5F, 1});
        AddSprite(parent, 'a', 0, {0, 30}).SetActive(false);
        // This drawing finds nothing to show, so the change meets a subtree that has already been
        // culled.
        ASSERT_EQ(Commands(), "");
        change(parent, leaf);
        EXPECT_NE(Commands(), "") << &change - changes;
        world->DestroyChildren();
    }
}

TEST_F(SceneRendererTest, AChangeInALongRowKeepsWhatItsOtherChildrenDraw) {
    Node& row = AddBox(*world, {});
    std::vector<Node*> squares(5);
    // Only the first square starts in view; the others wait at 30, outside it. A square has four
    // vertices, so the counts below tell how many are drawn.
    for (std::size_t i = 0; i < squares.size(); ++i) squares[i] = &AddSprite(row, 'a', 0, {0, i == 0 ? 0.0F : 30.0F});
    EXPECT_EQ(Draw().vertices.size(), 4U);

    squares[2]->SetLocalY(1);
    EXPECT_EQ(Draw().vertices.size(), 8U);
    squares[0]->SetLocalY(30);
    EXPECT_EQ(Draw().vertices.size(), 4U);
    // One square comes in as another goes, so the count stays at 4 although a different square is
    // drawn.
    squares[3]->SetLocalY(-1);
    squares[2]->SetActive(false);
    EXPECT_EQ(Draw().vertices.size(), 4U);
    // Square 2 still stands at 1, where it was before it was switched off. With 3 at -1 and 4 at
    // 2, three squares show.
    squares[2]->SetActive(true);
    squares[4]->SetLocalY(2);
    EXPECT_EQ(Draw().vertices.size(), 12U);

    // Children that moved and then left, one destroyed and one carried off the screen, leave nothing behind.
    squares[4]->SetLocalY(3);
    squares[4]->Destroy();
    // Frees the destroyed square now, without a frame, so the next drawing meets a row that has
    // lost a child which had just moved.
    Use<Stage>().DestroyDoomed();
    squares[3]->SetLocalY(0);
    squares[3]->SetParent(AddBox(*world, {0, 90}));
    // Of the row only this square is in view now, hence the four vertices.
    squares[2]->SetLocalY(0);
    EXPECT_EQ(Draw().vertices.size(), 4U);
}

TEST_F(SceneRendererTest, ALabelIsSetOnlyWhenSeenAndChanged) {
    auto& label = AddBox(*world, {0, -50}).Add<Text>("10");
    Draw();
    label.SetText("20");
    EXPECT_TRUE(Draw().vertices.empty());
    // Out of view, the new text is not even measured.
    EXPECT_EQ(font.measured, 0);

    camera->SetLocalY(-50);
    // Once the camera reaches the label, the text set in the meantime is laid out: two letters of
    // four vertices.
    EXPECT_EQ(Draw().vertices.size(), 8U);
    font.measured = 0;
    label.SetText("20");
    label.SetVisibleLetters(1);
    EXPECT_EQ(Draw().vertices.size(), 4U);
    // Setting the same text and showing fewer letters both keep the layout, so nothing is measured
    // again.
    EXPECT_EQ(font.measured, 0);
}

TEST_F(SceneRendererTest, ALabelCutsItsLettersOnceAndAgainAfterTheirPageIsLetGo) {
    AddBox(*canvas, {}, {200, 100}).Add<Text>("AB");
    EXPECT_EQ(Draw().vertices.size(), 8U);
    // Each letter is rendered at its first drawing, and the repeat below takes both as they are.
    EXPECT_EQ(font.rendered, 2);
    EXPECT_EQ(Draw().vertices.size(), 8U);
    EXPECT_EQ(font.rendered, 2);

    // Letters enough for several pages, which the next drawing lets go of, the label's own among them.
    std::u32string many;
    for (char32_t code = 0x4E00; code < 0x4E00 + 1500; ++code) many += code;
    Node& crowd = AddBox(*canvas, {}, {200, 100});
    crowd.Add<Text>(EncodeUtf8(many), TextStyle{.size = 100});
    Draw();
    const int cut = font.rendered;
    crowd.SetActive(false);
    EXPECT_EQ(Draw().vertices.size(), 8U);
    // Just two more: A and B are cut again, and the hidden crowd is not.
    EXPECT_EQ(font.rendered, cut + 2);
}

TEST_F(SceneRendererTest, ABoxMaskCutsPositionsAndTextureAlike) {
    Node& window = AddBox(*canvas, {}, {100, 100});
    window.Add<Mask>();
    Node& picture = AddImage(window, 'a', {75, 0});
    ASSERT_EQ(Commands(), "a");
    // The canvas is centred at (540, 960), so the window spans x 490 to 590 and the picture 565 to
    // 665. Only 565 to 590 is left, and u must run as it did on the whole picture, reaching 0.25
    // at the cut.
    for (const DrawList::Vertex& vertex : list.vertices) {
        EXPECT_LE(vertex.x, 590);
        EXPECT_NEAR(vertex.u, (vertex.x - 565) / 100, 0.001);
    }
    // The turned picture has slanted sides, so only its staying inside the window is checked, with
    // 0.1 to spare for rounding.
    picture.SetRotation(30);
    ASSERT_EQ(Commands(), "a");
    for (const DrawList::Vertex& vertex : list.vertices) {
        EXPECT_TRUE((Rect{{489.9F, 909.9F}, {590.1F, 1010.1F}}.Contains({vertex.x, vertex.y})));
    }
}

TEST_F(SceneRendererTest, AnAlphaMaskTakesALayerOnlyWhileItsContentIsInside) {
    Node& button = AddImage(*canvas, 'a');
    button.Add<Mask>(Square('a'));
    Node& shine = AddImage(button, 'b', {200, 0});
    AddImage(*canvas, 'b', {0, 500});
    // shine lies 200 to the side of the 100 wide button, so neither it nor a layer is drawn; the b
    // here is the free one.
    EXPECT_EQ(Commands(), "ab");
    shine.SetLocalX(20);
    // Now shine overlaps the button and the mask opens a layer around it. The free b lies outside
    // the layer and keeps a command of its own.
    EXPECT_EQ(Commands(), "a[b]b");
}

TEST_F(SceneRendererTest, AnOpaquePictureHidesWhatLiesUnderItAndCutsWhatItPartlyCovers) {
    Node& under = AddImage(*canvas, 'a');
    Node& cover = AddBox(*canvas, {}, {100, 100});
    Image& image = cover.Add<Image>(AddSquare("b", {255}, true));
    // Both boxes are equal, so nothing of a is left and its command is gone.
    EXPECT_EQ(Commands(), "b");

    // What is left of the square under it is its left half, textured as before.
    const auto reachOfA = [&] {
        float reach = 0;
        // a is the lowest picture, so the first command is its own. Going through the indices
        // reads only the vertices that command draws.
        const DrawList::Command& command = list.commands.at(0);
        for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            const DrawList::Vertex& vertex = list.vertices[list.indices[i]];
            EXPECT_NEAR(vertex.u, (vertex.x - 490) / 100, 0.001);
            reach = std::max(reach, vertex.x);
        }
        return reach;
    };
    cover.SetLocalX(50);
    ASSERT_EQ(Commands(), "ab");
    // The cover now starts at 490 + 50 = 540, so a ends there and not at its own edge, 590.
    EXPECT_FLOAT_EQ(reachOfA(), 540);

    // A cover that lets something through, or that is turned, hides nothing.
    image.SetAlpha(0.9F);
    ASSERT_EQ(Commands(), "ab");
    EXPECT_FLOAT_EQ(reachOfA(), 590);
    image.SetAlpha(1);
    // A quarter turn leaves the square over the same box, yet it no longer counts as a cover.
    cover.SetRotation(90);
    ASSERT_EQ(Commands(), "ab");
    EXPECT_FLOAT_EQ(reachOfA(), 590);

    // A turned picture is left whole: cutting it would move its slanted sides by a rounding.
    cover.SetRotation(0);
    under.SetRotation(30);
    ASSERT_EQ(Commands(), "ab");
    // Two triangles, the same six indices as an uncut square.
    EXPECT_EQ(list.commands.at(0).indexCount, 6);
}

TEST_F(SceneRendererTest, OnlyAPictureThatIsTinyBothWaysTakesTheReducedAtlas) {
    Node& icon = AddImage(*canvas, 'a');
    textures.back() = {.width = 192, .height = 192, .file = "atlas.png"};
    EXPECT_FALSE(Draw().commands.at(0).reduced);
    // At this pixel scale the same icon is small enough both ways.
    list.pixelScale = 0.5F;
    EXPECT_TRUE(Draw().commands.at(0).reduced);
    // Narrower than before but 400 tall: being tiny one way is not enough.
    icon.SetSize({10, 400});
    EXPECT_FALSE(Draw().commands.at(0).reduced);
}

TEST_F(SceneRendererTest, BordersShrinkToStayInsideASmallOrPartFilledBox) {
    Sprite sliced = *Square('a');
    sliced.border = Insets::All(40);
    auto& bar = AddBox(*canvas, {}, {400, 40}).Add<Image>(&sliced);
    for (const float amount : {1.0F, 0.05F}) {
        bar.SetFillAmount(amount);
        const Rect bounds = Draw().commands.at(0).bounds;
        EXPECT_NEAR(bounds.Width(), 400 * amount, 0.01);
        EXPECT_NEAR(bounds.Height(), 40, 0.01);
        // Two borders of 40 do not fit. At full fill the height of 40 leaves 20 for each; at 0.05
        // the box is 400 * 0.05 = 20 wide, which leaves 10. The first two vertices span the left
        // border.
        EXPECT_NEAR(list.vertices[1].x - list.vertices[0].x, amount == 1 ? 20 : 10, 0.01);
    }
}

/// What a drawing shows: its vertices, and the texture and kind of each command.
struct Shown {
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::pair<const Texture*, Kind>> commands;

    // Copies what it needs, because the next Draw fills the same list again.
    explicit Shown(const DrawList& list) : vertices(list.vertices) {
        for (const auto& command : list.commands) commands.emplace_back(command.texture, command.kind);
    }
    bool operator==(const Shown&) const = default;
};

TEST_F(SceneRendererTest, ACanvasIsPaintedAgainAfterEveryKindOfChange) {
    AddBlockSkeleton();
    const std::function<void(Node & panel)> changes[] = {
        [](Node& panel) { panel.Child(0).Get<Image>()->SetColor(colors::Red); },
        [](Node& panel) { panel.Child(0).Get<Image>()->SetAlpha(0.5F); },
        [this](Node& panel) { panel.Child(0).Get<Image>()->SetSprite(Square('b')); },
        [](Node& panel) { panel.Child(0).Get<Image>()->SetFillAmount(0.5F); },
        [](Node& panel) { panel.Child(0).Get<Image>()->SetPreserveAspect(true); },
        [](Node& panel) { panel.Child(0).Get<Image>()->SetEnabled(false); },
        [](Node& panel) { panel.Child(0).SetActive(false); },
        [](Node& panel) { panel.Child(0).SetLocalX(5); },
        [](Node& panel) { panel.Child(1).Get<Text>()->SetVisibleLetters(1); },
        [](Node& panel) { panel.Child(1).Get<Text>()->SetText("ba"); },
        [this](Node& panel) { panel.Get<Mask>()->SetSprite(Square('c')); },
        [](Node& panel) { panel.Child(2).Get<SkeletonAnimation>()->SetAnimation("slide", true); },
    };
    // A canvas given as it was is now also checked against a new painting, and a difference throws
    // std::logic_error. A change that fails to mark its canvas would therefore end the test here.
    list.checkReuse = true;
    for (const auto& change : changes) {
        const std::size_t index = &change - changes;
        SCOPED_TRACE(index);
        Node& panel = AddBox(*canvas, {}, {600, 400});
        panel.Add<Mask>();
        AddBox(panel, {0, 100}, {200, 100}).Add<Image>(Square('a'));
        AddBox(panel, {0, -100}, {200, 50}).Add<Text>("ab", TextStyle{.size = 30});
        AddBox(panel, {-200, 0}).Add<SkeletonAnimation>("Block");  // Still until it is given an animation.
        const Shown before(Draw());
        ASSERT_EQ(Shown(Draw()), before);  // Given as it was, and checked.

        change(panel);
        // Time must pass for the animation to move the skeleton; the other changes show without
        // it.
        Play(0.5);
        EXPECT_NE(Shown(Draw()), before);
        EXPECT_EQ(Shown(Draw()), Shown(Draw()));
        panel.Destroy();
        // Removes the panel at once, so the next change starts from a canvas without it.
        Use<Stage>().DestroyDoomed();
    }
}

TEST_F(SceneRendererTest, AChangeInOnePartOfACanvasLeavesTheOthersAsTheyWere) {
    Node& panel = AddBox(*canvas, {}, {600, 400});
    Node& changing = AddImage(panel, 'a', {-100, 0});
    // This image sits under a box of its own, a part that can be given as it was while the panel
    // around it is painted again.
    AddImage(AddBox(panel, {}), 'b', {100, 0});
    Draw();
    changing.Get<Image>()->SetColor(colors::Red);
    Draw();  // The panel is painted again, and the still part given as it was.
    list.checkReuse = true;
    // With the check on, a part wrongly given as it was would throw.
    EXPECT_NO_THROW(Draw());
    list.checkReuse = false;
    const Shown given(Draw());  // The panel is given as it was, the still part within it.
    // Without reuse the whole canvas is painted anew, which gives the reference for the reused
    // drawing.
    list.reuseCanvases = false;
    EXPECT_EQ(given, Shown(Draw()));
}

TEST_F(SceneRendererTest, ACanvasIsGivenAsItWasUntilItSaysThatItChanged) {
    Node& icon = AddImage(*canvas, 'a');
    const Shown before(Draw());
    // A sprite changed where it lies, which no graphic is told of.
    Sprite moved = *Square('a');
    moved.content = {{}, {50, 50}};
    assets.AddSprite(moved);
    // Nothing told the canvas of the change, so it still shows the old content.
    EXPECT_EQ(Shown(Draw()), before);
    list.checkReuse = true;
    // The check paints the canvas anew, meets the changed sprite and throws: it finds changes that
    // no one announced.
    EXPECT_THROW(Draw(), std::logic_error);

    // Moving the icon does mark the canvas, so the next drawing paints it again.
    icon.SetLocalX(1);
    list.checkReuse = false;
    EXPECT_NE(Shown(Draw()), before);
    list.reuseCanvases = false;
    const Shown painted(Draw());
    list.reuseCanvases = true;
    // A drawing made with reuse must equal one painted from nothing.
    EXPECT_EQ(Shown(Draw()), painted);
}

}  // namespace
}  // namespace vosk::engine
