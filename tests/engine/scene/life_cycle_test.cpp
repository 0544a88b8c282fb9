/*
 * Drives the engine frame by frame and compares the exact order of the life events that Probe
 * components write to a journal. A test builds nodes, makes changes, runs frames and takes the
 * journal, which also empties it, so each expected string holds only what happened since the last
 * take. Hooks on the probes change the tree in the middle of an event. The last test watches the
 * engine's own destruction instead of a frame.
 */
#include "engine/scene/probe.h"
#include "engine/scene/templates.h"
#include "engine/time/frame_time.h"

namespace vosk::engine {
namespace {

using LifeCycle = SceneTest;

TEST_F(LifeCycle, ATemplateWakesWhenBuiltParentFirstAndStartsLater) {
    Use<Templates>().Register("Dialogs/a", [&](Node& root) {
        AddProbe(root.AddChild("b"));
        AddProbe(root.AddChild("hidden", false));
        AddProbe(root.AddChild("off")).SetEnabled(false);
        AddProbe(root);
        journal.Note("built");
    });
    Node& a = Instantiate("Dialogs/a");
    // "built" comes first, so components wake only once the whole template is made. The probe on
    // the root was added last and still wakes first; off wakes without being enabled, and the
    // inactive hidden does neither.
    EXPECT_EQ(journal.Take(), "built a.awake a.enable b.awake b.enable off.awake");
    Frames(2);
    EXPECT_EQ(journal.Take(), "a.start b.start");

    a.SetActive(false);
    // hidden is now active itself but its parent is not, so it wakes only when a returns.
    a.Find("hidden")->SetActive(true);
    EXPECT_EQ(journal.Take(), "a.disable b.disable");
    a.SetActive(true);
    Frames();
    EXPECT_EQ(journal.Take(), "a.enable b.enable hidden.awake hidden.enable hidden.start");
    EXPECT_THROW(Instantiate("Dialogs/none"), std::out_of_range);
}

TEST_F(LifeCycle, StartWaitsUntilTheNodeIsActiveAgain) {
    Node& a = NewProbe("a").GetNode();
    a.SetActive(false);
    Frames();
    EXPECT_EQ(journal.Take(), "a.awake a.enable a.disable");
    a.SetActive(true);
    Frames();
    EXPECT_EQ(journal.Take(), "a.enable a.start");
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Probe& a = NewProbe("a");
    a.notesSteps = true;
    a.Animate().Scale(2, 0).OnComplete(journal.Noting("tween"));
    a.Delay(0, journal.Noting("call"));
    a.on["late"] = [&] {
        NewProbe("b").on["start"] = [&] { NewProbe("c"); };
        a.GetNode().Destroy();
    };
    journal.Take();
    // A fixed step is 0.02 s, so this frame holds two. Probes made in the late phase still start
    // within the frame, even c, which b's start makes, and a is destroyed after them.
    engine.Frame(0.04);
    EXPECT_EQ(journal.Take(),
              "a.start a.fixed a.fixed a.update call tween a.late b.awake b.enable b.start c.awake c.enable c.start "
              "a.disable a.destroy a.free");
}

TEST_F(LifeCycle, FixedStepsFollowClampedGameTime) {
    int steps = 0;
    NewProbe("a").on["fixed"] = [&] { ++steps; };
    Frames(60);
    EXPECT_EQ(steps, 50);
    // The 60 frames before took one second. Of these 100 s game time takes only 0.25, and 1.25 s
    // at 0.02 s a step gives 62 whole steps.
    engine.Frame(100);
    EXPECT_EQ(steps, 62);
    EXPECT_NEAR(Time().game, 1.25, 1e-9);
    EXPECT_NEAR(Time().real, 101, 1e-9);
}

TEST_F(LifeCycle, WakingMayRearrangeTheTreeThatIsWaking) {
    Node& shelf = Node::Create("shelf").AddChild("closed", false);
    Build("a", nullptr, [&](Node& root) {
        AddProbe(root).on["awake"] = [&] {
            // This runs before the children wake. hidden and moved end up inactive and do not
            // wake, while added wakes at once, before a itself is enabled.
            root.Find("hidden")->SetActive(false);
            root.Find("moved")->SetParent(shelf);
            AddProbe(root.AddChild("added"));
        };
        for (const char* name : {"hidden", "moved", "kept"}) AddProbe(root.AddChild(name));
        Probe& shy = AddProbe(root.AddChild("shy"));
        // Switched off in its own awake, shy gets no enable.
        shy.on["awake"] = [&shy] { shy.GetNode().SetActive(false); };
    });
    EXPECT_EQ(journal.Take(), "a.awake added.awake added.enable a.enable kept.awake kept.enable shy.awake");
}

TEST_F(LifeCycle, AWholeTreeTakesLeaveAndItsHandlesExpireBeforeAnyDestructor) {
    Probe& a = NewProbe("a");
    const Ref<Probe> b = AddProbe(a.GetNode().AddChild("b"));
    AddProbe(a.GetNode().AddChild("asleep", false));
    a.on["destroy"] = [&] { EXPECT_TRUE(b); };
    a.on["free"] = [&] { EXPECT_FALSE(b); };
    Settle();

    b->GetNode().Destroy();
    // This dooms a through its child, and the next line dooms it again, yet it takes leave once.
    // Destroy only marks: the journal stays empty until the frame.
    b->GetNode().Parent()->Destroy();
    a.GetNode().Destroy();
    EXPECT_TRUE(b->GetNode().IsDoomed());
    EXPECT_EQ(journal.Take(), "");
    Frames();
    // asleep never woke, so it gets neither disable nor destroy, only its destructor.
    EXPECT_EQ(journal.Take(), "b.disable b.destroy a.disable a.destroy a.free b.free asleep.free");
}

TEST_F(LifeCycle, AFarewellMayDoomRescueAdoptAndCreate) {
    Probe& a = NewProbe("a");
    Node& rescued = AddProbe(a.GetNode().AddChild("rescued")).GetNode();
    Node& doomed = NewProbe("doomed").GetNode();
    Node& adopted = NewProbe("adopted").GetNode();
    Node& harbour = Node::Create("harbour");
    // By now a and rescued are disabled. rescued moves under a live parent and is enabled again;
    // adopted joins the dying tree and dies with it; doomed takes its leave in the same frame;
    // heir wakes at once and starts last.
    a.on["destroy"] = [&] {
        doomed.Destroy();
        rescued.SetParent(harbour);
        adopted.SetParent(a.GetNode());
        NewProbe("heir");
    };
    Settle();

    a.GetNode().Destroy();
    Frames();
    EXPECT_EQ(journal.Take(),
              "a.disable rescued.disable a.destroy rescued.enable adopted.disable heir.awake heir.enable "
              "doomed.disable doomed.destroy adopted.destroy a.free adopted.free doomed.free heir.start");
}

TEST_F(LifeCycle, AppEventsReachTheActiveAndUnfrozenOnce) {
    NewProbe("a").SetEnabled(false);
    NewProbe("inactive").GetNode().SetActive(false);
    NewProbe("frozen").GetNode().Freeze();
    Settle();
    engine.Resume();
    // Only a change of state is reported, so the Resume before this and the second Pause are
    // silent. A disabled component such as a still hears these events.
    engine.Pause();
    engine.Pause();
    engine.Resume();
    engine.Quit();
    EXPECT_EQ(journal.Take(), "a.pause a.resume a.quit");
}

TEST(EngineEnd, DestroysEveryNodeEvenThoseMadeOnTheWay) {
    // Declared before the engine, so that it outlives the probes that write to it while the engine
    // is destroyed.
    Journal journal;
    {
        Engine engine;
        Probe& a = Node::Create("a").Add<Probe>(journal, "a");
        a.Animate().Scale(2, 1);
        // b is made while the engine is already being destroyed and must still live through every
        // step from awake to free.
        a.on["free"] = [&] { Node::Create("b").Add<Probe>(journal, "b"); };
        journal.Take();
    }
    EXPECT_EQ(journal.Take(), "a.disable a.destroy a.free b.awake b.enable b.disable b.destroy b.free");
}

}  // namespace
}  // namespace vosk::engine
