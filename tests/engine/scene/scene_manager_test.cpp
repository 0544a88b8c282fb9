/*
 * Loads, adds and unloads small registered scenes and checks which nodes freeze, wake and die
 * around a switch. Each scene gets a root with a Probe, and the journal marks a finished load with
 * + and an unload with -. The fixture loads mine and clears the journal before a test begins. A
 * request takes full effect only when frames run, so tests look both right after it and after
 * Frames.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/probe.h"
#include "engine/time/frame_time.h"

namespace vosk::engine {
namespace {

class SceneLoading : public SceneTest {
protected:
    SceneLoading() {
        for (const char* name : {"mine", "map", "hud"}) Scenes().Register(name, [this](Node& root) { AddProbe(root); });
        Scenes().Loaded.Add(listener, [this](const std::string& name) { journal.Note("+" + name); });
        Scenes().Unloaded.Add(listener, [this](const std::string& name) { journal.Note("-" + name); });
        Scenes().Load("mine");
        Settle();
    }

    // As a member of this fixture it dies before the base class does, and a list skips the entries
    // of dead owners.
    Object listener;
};

TEST_F(SceneLoading, AReplacingLoadFreezesAtOnceAndClearsTheWayFirst) {
    Probe& late = NewProbe("late");
    Probe& kept = NewProbe("kept");
    Scenes().KeepAcrossLoads(kept.GetNode());
    Node& spent = AddProbe(kept.GetNode().AddChild("spent")).GetNode();
    Settle();

    Listeners<> event;
    for (Probe* probe : {&late, &kept}) event.Add(*probe, journal.Noting(probe->GetNode().Name() + ".heard"));
    late.notesSteps = true;
    late.Delay(0, journal.Noting("call"));
    late.Animate().Scale(2, 0).OnComplete(journal.Noting("tween"));
    // The load is requested from within a fixed step. From that moment late is frozen: its
    // listener, steps, delayed call and tween stay silent for the rest of the frame, while kept
    // still hears the event.
    Scenes().RootOf("mine")->Get<Probe>()->on["fixed"] = [&] {
        Scenes().Load("map");
        event.Invoke();
    };
    engine.Frame(FrameTime::FixedDelta);
    EXPECT_EQ(journal.Take(), "kept.heard");

    spent.Destroy();
    Frames();
    // Everything old is disabled, destroyed and freed before map is built. The load is reported
    // once map is awake and enabled, but before it starts. kept does not appear, as nothing
    // happens to it.
    EXPECT_EQ(journal.Take(),
              "spent.disable spent.destroy mine.disable late.disable mine.destroy late.destroy spent.free mine.free "
              "late.free -mine map.awake map.enable +map map.start");
    EXPECT_EQ(Scenes().ActiveScene(), "map");
}

TEST_F(SceneLoading, WhatIsMadeAfterTheRequestIsFrozenOnlyUnderAFrozenParent) {
    Node& old = Node::Create("old");
    Scenes().Load("map");
    // Built at the top level after the request, overlay is not frozen. old was there before the
    // request, so whatever is made or moved under it freezes too.
    const Ref<Node> overlay = Build("overlay", nullptr, [](Node& root) { root.AddChild("bar"); });
    Scenes().KeepAcrossLoads(*overlay);
    EXPECT_FALSE(overlay->Child(0).IsFrozen());
    EXPECT_TRUE(AddProbe(old.AddChild("child")).IsFrozen());

    Node& stray = Node::Create("stray");
    stray.SetParent(old);
    EXPECT_TRUE(stray.IsFrozen());
    Frames();
    EXPECT_TRUE(overlay.Runs());
}

TEST_F(SceneLoading, AdditiveLoadsHappenOnceAndLeaveTheActiveScene) {
    Scenes().LoadAdditive("hud");
    Scenes().LoadAdditive("hud");
    Frames();
    EXPECT_EQ(journal.Take(), "hud.awake hud.enable +hud hud.start");
    // A node made without a parent goes under the root of the active scene, still mine after the
    // additive load.
    EXPECT_EQ(Node::Create("a").Path(), "mine/a");

    Scenes().SetActiveScene("hud");
    // Unloading the active scene passes the role to the one that remains.
    Scenes().Unload("hud");
    Frames();
    EXPECT_EQ(journal.Take(), "hud.disable hud.destroy hud.free -hud");
    EXPECT_EQ(Scenes().ActiveScene(), "mine");
}

TEST_F(SceneLoading, ALoadCancelsEarlierRequestsButNotLaterOnes) {
    // An unknown name throws before anything is frozen, so the current scene runs on.
    EXPECT_THROW(Scenes().Load("nowhere"), std::out_of_range);
    EXPECT_FALSE(Scenes().RootOf("mine")->IsFrozen());

    Scenes().LoadAdditive("hud");
    // Drops the request for hud made before it but not the one for mine made after it, so mine
    // ends up loaded, unfrozen and behind map in the tree.
    Scenes().Load("map");
    Scenes().LoadAdditive("mine");
    Frames();
    EXPECT_FALSE(Scenes().IsLoaded("hud"));
    EXPECT_FALSE(Scenes().RootOf("mine")->IsFrozen());
    EXPECT_TRUE(Scenes().RootOf("map")->Precedes(*Scenes().RootOf("mine")));
}

TEST_F(SceneLoading, ATagSearchSkipsTheInactiveAndTheDoomedAndLooksFirstAtWhatLiesOnTop) {
    Node* tagged[] = {&Node::Create("a"), &Node::Create("b"), &Node::Create("c")};
    for (Node* node : tagged) node->SetTag("Cart");
    tagged[0]->SetActive(false);
    tagged[1]->Destroy();
    EXPECT_EQ(Scenes().FindWithTag("Cart"), tagged[2]);

    Scenes().LoadAdditive("map");
    Settle();
    Node& onTheMap = Scenes().RootOf("map")->AddChild("sign");
    onTheMap.SetTag("Cart");
    // The root of map comes after that of mine and is searched before it; a kept node is found
    // before both.
    EXPECT_EQ(Scenes().FindWithTag("Cart"), &onTheMap);
    Node& kept = Node::Create("kept");
    kept.SetTag("Cart");
    Scenes().KeepAcrossLoads(kept);
    EXPECT_EQ(Scenes().FindWithTag("Cart"), &kept);
}

}  // namespace
}  // namespace vosk::engine
