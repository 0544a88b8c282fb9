/*
 * Checks tweens and sequences by stepping the engine, mostly in quarter seconds, and reading a
 * node's x or a journal of callbacks. The tweens belong to one node and move another, so that the
 * end of either can be tested apart. Sequences chain the same moves with waits and calls. Expected
 * tracks follow from linear motion: 0 to 20 in half a second reads 10, then 20.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/image.h"

namespace vosk::engine {
namespace {

class Tweens : public EngineTest {
protected:
    /// The node's x, rounded, after each of so many quarter seconds.
    std::vector<int> Track(int quarters) {
        std::vector<int> track;
        for (int i = 0; i < quarters; ++i) {
            engine.Frame(0.25);
            // Rounding removes small float errors, so tracks can be compared exactly.
            track.push_back(static_cast<int>(std::lround(node.LocalPosition().x)));
        }
        return track;
    }

    Tween MoveTo(float x, float seconds) { return owner.Animate(node).LocalMoveX(x, seconds); }

    Component& owner = Node::Create("owner").Add<Component>();
    Node& node = Node::Create("node");
};

using testing::ElementsAre;

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactlyOnTimeEvenWhileInactive) {
    const Tween tween = MoveTo(0.1F, 1).SetDelay(0.5F).OnComplete(journal.Noting("done"));
    node.SetActive(false);
    Frames(20);
    // Frame 20 lies within the delay of 30 frames, so this becomes the start. At frame 60 the move
    // is half done: from 100.1 to 0.1 gives 50.1, and y is left alone.
    node.SetLocalPosition({100.1F, 7});
    Frames(40);
    EXPECT_THAT(node.LocalPosition(), IsAt(50.1, 7));
    // This makes 89 frames; delay and length together take 90.
    Frames(29);
    EXPECT_EQ(journal.Take(), "");
    Frames();
    EXPECT_EQ(journal.Take(), "done");
    // Compared exactly, since the end value must be set as given and not summed up from steps.
    EXPECT_EQ(node.LocalPosition().x, 0.1F);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, OneOfNoLengthCompletesOnALaterTick) {
    // The move begun in the callback waits for the next tick instead of running in the same one.
    MoveTo(1, 0).OnComplete([&] { MoveTo(2, 0); });
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_THAT(Track(2), ElementsAre(1, 2));
}

TEST_F(Tweens, NeverCompletesOnceEnded) {
    // The second ending kills through a different owner than the tween's own, so it must find the
    // tween by its target.
    const std::function<void(const Tween&, Node&, Node&)> endings[] = {
        [](const Tween& tween, Node&, Node&) { tween.Kill(); },
        [&](const Tween&, Node&, Node& target) { owner.Animate(target).Kill(); },
        [](const Tween&, Node& holder, Node&) { holder.Destroy(); },
        [](const Tween&, Node&, Node& target) { target.Destroy(); },
        [](const Tween&, Node& holder, Node&) { holder.Freeze(); },
        [](const Tween&, Node&, Node& target) { target.Freeze(); },
    };
    for (const auto& end : endings) {
        Node& holder = Node::Create("holder");
        Node& target = Node::Create("target");
        const Tween tween = NodeTweens(holder, target).Rotate(360, 0.1F).OnComplete(journal.Noting("done"));
        end(tween, holder, target);
        // Ten frames outlast the tween's 0.1 seconds, so one still alive would have noted its end.
        Frames(10);
        EXPECT_EQ(journal.Take(), "") << &end - endings;
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweens, WorldMovesAllowForTheParentAndTweensOfOneAxisOrChannelLeaveTheRest) {
    Node& parent = Node::Create("parent");
    parent.SetPosition({100, 0});
    parent.SetScale(2);
    Node& child = parent.AddChild("child");
    Image& image = child.Add<Image>();
    image.SetColor(Color::Rgb(0xFF0000));
    owner.Animate(child).MoveX(300, 1);
    owner.Animate(child).MoveY(50, 0.5F);
    owner.Animate(child).Resize({40, 20}, 1);
    owner.Animate(image).Fade(0.5F, 1);
    Track(2);
    // World x goes from 100 to 300, so it is at 200 halfway; y took half a second and is done.
    EXPECT_THAT(child.Position(), IsAt(200, 50));
    EXPECT_THAT(child.Size(), IsAt(20, 10));
    Track(2);
    EXPECT_THAT(child.Position(), IsAt(300, 50));
    // The parent's place and scale are taken out: (300 - 100) / 2 = 100 and 50 / 2 = 25.
    EXPECT_THAT(child.LocalPosition(), IsAt(100, 25));
    EXPECT_EQ(image.GetColor(), Color::Rgb(0xFF0000, 0.5F));

    owner.Animate(image).Tint(Color::Rgb(0x0000FF), 1);
    Track(1);
    // A quarter of the way from red to blue. Tint carries alpha too, from 0.5 towards 1, hence
    // 0.625.
    EXPECT_EQ(image.GetColor(), (Color{0.75F, 0, 0.25F, 0.625F}));
}

TEST_F(Tweens, LoopsRestartOrReturn) {
    MoveTo(30, 0.75F).SetLoops(2).SetDelay(0.25F);
    // The delay comes once, before the first loop. At one second the first loop ends and the
    // second begins, so the track shows 0 and not 30; just the last loop holds its end.
    EXPECT_THAT(Track(8), ElementsAre(0, 10, 20, 0, 10, 20, 30, 30));
    MoveTo(10, 0.5F).SetLoops(Forever, Loop::Yoyo);
    EXPECT_THAT(Track(6), ElementsAre(20, 10, 20, 30, 20, 10));
}

TEST_F(Tweens, ABounceTouchesItsEndFourTimesAndNeverPassesIt) {
    std::vector<float> values;
    // A length of 2.75 seconds makes eleven quarters, so that the touches fall on ticks: the 4th,
    // 8th, 10th and 11th.
    TweenProgress(owner, 2.75F, [&](float progress) { values.push_back(progress); }).SetEase(Ease::OutBounce);
    Track(11);
    for (const int quarter : {4, 8, 10, 11}) EXPECT_NEAR(values[quarter - 1], 1, 1e-4) << quarter;
    // The sixth value lies midway between the first two touches, at the depth of the first
    // rebound.
    EXPECT_NEAR(values[5], 0.75, 1e-4);
    EXPECT_THAT(values, testing::Each(testing::Le(1.0001F)));
}

TEST_F(Tweens, ASequenceWaitsForItsLongestJoinedStep) {
    owner.NewSequence()
        .Append(MoveTo(10, 0.25F))
        .Join(owner.Animate(node).Scale(3, 0.5F))
        .Wait(0.25F)
        .Append(MoveTo(30, 0.5F));
    // The joined scale lasts until 0.5, the wait until 0.75, and then x goes from 10 to 30 in two
    // quarters.
    EXPECT_THAT(Track(5), ElementsAre(10, 10, 10, 20, 30));
    EXPECT_THAT(node.Scale(), IsAt(3, 3));
}

TEST_F(Tweens, OneLongFrameCrossesStepsAndLoopsInOrder) {
    owner.NewSequence()
        .Call(journal.Noting("a"))
        .Append(MoveTo(5, 0).OnComplete(journal.Noting("b")))
        .Append(MoveTo(9, 0.1F))
        .Call([&] { journal.Note(std::to_string(static_cast<int>(node.LocalPosition().x))); })
        .SetLoops(2)
        .OnComplete(journal.Noting("done"));
    engine.Frame(0.25);
    // Two loops of 0.1 seconds fit into the one frame. The 9 shows that a move reaches its end
    // before the next step is called.
    EXPECT_EQ(journal.Take(), "a b 9 a b 9 done");
}

TEST_F(Tweens, ALoopingSequenceKeepsItsFirstStartValues) {
    const auto upAndOn = [&] { return owner.NewSequence().Append(MoveTo(20, 0.5F)).Append(MoveTo(100, 0.5F)); };
    upAndOn().SetLoops(2, Loop::Yoyo);
    // On the way back the second move returns to 20, the start it read on the first pass, and the
    // first to 0.
    EXPECT_THAT(Track(8), ElementsAre(10, 20, 60, 100, 60, 20, 10, 0));
    upAndOn().SetLoops(Forever);
    // The fourth value is the restart: x jumps from 100 to the first start, 0, and not onward from
    // where it was.
    EXPECT_THAT(Track(7), ElementsAre(10, 20, 60, 0, 10, 20, 60));
}

TEST_F(Tweens, ACallMayPauseOrKillItsOwnSequence) {
    const Sequence sequence = owner.NewSequence();
    sequence.Call([&] { owner.Animate(node).Pause(); })
        .Append(MoveTo(10, 0))
        .Call([&] { sequence.Kill(); })
        .Append(MoveTo(20, 0))
        .OnComplete(journal.Noting("done"));
    // Pausing by the node holds the whole sequence, so even a move of no length after the call has
    // to wait.
    EXPECT_THAT(Track(2), ElementsAre(0, 0));
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Play();
    // Playing on reaches 10, and the kill then keeps out both the move to 20 and the completion.
    EXPECT_THAT(Track(2), ElementsAre(10, 10));
    EXPECT_EQ(journal.Take(), "");
}

}  // namespace
}  // namespace vosk::engine
