/*
 * Runs coroutines and delayed calls on a component, frame by frame, and checks the order of the
 * notes they leave in a journal. The small routines in the fixture wait, nest, act on their own
 * owner or hold a guarded local. Taking the journal also empties it, so each check sees what was
 * noted since the last one.
 */
#include "engine/engine_fixture.h"

namespace vosk::engine {
namespace {

class Routines : public EngineTest {
protected:
    Routine After(double seconds, Callback callback) {
        co_await Seconds{seconds};
        callback();
    }

    /// Acts in the middle of a step, and tells how far it got.
    Routine Interrupted(Callback act) {
        // Waiting first lets StartRoutine return, so the handle is set before the action uses it.
        co_await NextFrame{};
        act();
        journal.Note("ran-on");
        co_await NextFrame{};
        journal.Note("resumed");
    }

    Routine Nesting() {
        journal.Note("begin");
        Routine inner = After(0, journal.Noting("inner"));
        co_await inner;
        journal.Note("end");
    }

    /// Has a local that uses the owner as it goes.
    Routine Guarded(Node& node) {
        // The deleter leaves the node alone and just notes its name, so the node must still exist
        // when this local goes.
        const std::shared_ptr<Node> guard(&node, [this](Node* owner) { journal.Note("left-" + owner->Name()); });
        co_await Seconds{100};
    }

    Component& owner = Node::Create("owner").Add<Component>();
};

TEST_F(Routines, ASecondIsSixtyFramesAndThoseDueTogetherResumeInStartingOrder) {
    Frames(7);
    owner.StartRoutine(After(1, journal.Noting("first")));
    // 0.995 seconds are 59.7 frames, so it falls due on frame 60 with the first. Starting order
    // then decides, not the earlier time.
    owner.StartRoutine(After(0.995, journal.Noting("second")));
    Frames(59);
    EXPECT_EQ(journal.Take(), "");
    Frames();
    EXPECT_EQ(journal.Take(), "first second");
}

TEST_F(Routines, NestingLosesNoFrameAndNoWaitEndsInItsOwnFrame) {
    owner.StartRoutine(After(0, [&] { owner.StartRoutine(Nesting()); }));
    Frames();
    // The inner wait of zero starts within this frame and so ends in the next, where the outer
    // routine goes on at once.
    EXPECT_EQ(journal.Take(), "begin");
    Frames();
    EXPECT_EQ(journal.Take(), "inner end");
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    RoutineHandle handle;
    const std::function<void(Component&)> endings[] = {
        [&](Component&) { handle.Stop(); },
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) { self.GetNode().Freeze(); },
        [](Component& self) { self.GetNode().Destroy(); },
        [](Component& self) {
            // Switching back on at once must not revive what switching off has stopped.
            self.GetNode().SetActive(false);
            self.GetNode().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Component& self = Node::Create("self").Add<Component>();
        handle = self.StartRoutine(Interrupted([&] { end(self); }));
        EXPECT_TRUE(handle.IsRunning());
        Frames(3);
        // The code after the action still runs, but the wait that follows is never resumed. The
        // number printed on failure is the index of the ending.
        EXPECT_EQ(journal.Take(), "ran-on") << &end - endings;
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, NoneStartsOnAnInactiveNodeButDisablingStopsNone) {
    owner.GetNode().SetActive(false);
    owner.StartRoutine(Nesting());
    // Activating the node later does not start the routine that was refused; its "begin" is never
    // noted.
    owner.GetNode().SetActive(true);
    owner.StartRoutine(After(0, journal.Noting("kept")));
    owner.SetEnabled(false);
    Frames();
    EXPECT_EQ(journal.Take(), "kept");
}

TEST_F(Routines, LocalsGoBeforeTheirOwner) {
    owner.StartRoutine(Guarded(owner.GetNode()));
    owner.GetNode().Destroy();
    Frames();
    EXPECT_EQ(journal.Take(), "left-owner");
}

TEST_F(Routines, DelayedCallsComeByTimeEvenWhenInactiveAndDieWithTheirOwner) {
    owner.Delay(0.2F, journal.Noting("later"));
    owner.Delay(0.1F, [&] {
        journal.Note("sooner");
        owner.Delay(0, journal.Noting("next-frame"));
    });
    owner.Delay(0.6F, journal.Noting("never"));
    owner.GetNode().SetActive(false);
    // One frame passes both times, and the calls come by due time rather than in the order they
    // were made.
    engine.Frame(0.25);
    EXPECT_EQ(journal.Take(), "sooner later");
    owner.GetNode().Destroy();
    Frames(60);
    // The call without delay still comes after Destroy, while the one due at 0.6 is lost, though
    // the 60 frames go well past it.
    EXPECT_EQ(journal.Take(), "next-frame");
}

}  // namespace
}  // namespace vosk::engine
