/*
 * Plays animations of a block skeleton over simulated time and checks them by what a listener
 * hears and by where the block is drawn. The fixture puts one component under the world and writes
 * both of its events to a shared list, so the order of completing and ending can be compared.
 * Tests set or queue animations, let time pass, then read that list and the horizontal offset.
 */
#include "engine/render/skeleton_animation.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/draw_stage.h"

namespace vosk::engine {
namespace {

using testing::ElementsAre;

class SkeletonAnimationTest : public DrawStage {
protected:
    SkeletonAnimationTest() {
        // The skeleton has to exist before the component is built, as an unknown name throws.
        AddBlockSkeleton();
        skeleton = &world->AddChild("Block").Add<SkeletonAnimation>("Block");
        skeleton->Completed.Add(*world, [this](const std::string& name) { events.push_back("completed " + name); });
        skeleton->Ended.Add(*world, [this](const std::string& name) { events.push_back("ended " + name); });
        engine.Frame(0);
    }

    /// Pixels from the middle of the screen to the middle of the block.
    float DrawnX() { return Draw().commands.at(0).bounds.Center().x - 540; }

    SkeletonAnimation* skeleton;
    std::vector<std::string> events;
};

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsTheCycleAndTheLastOneHolds) {
    skeleton->AddAnimation("rest", true);
    Play(2.5);
    skeleton->AddAnimation("slide", false);
    Play(1);
    // The cycle under way at 2.5 seconds still runs at 3.5, so slide has to wait for its end.
    EXPECT_EQ(skeleton->AnimationName(), "rest");
    Play(5);
    EXPECT_THAT(events, ElementsAre("completed rest", "completed rest", "ended rest", "completed slide"));
    EXPECT_NEAR(DrawnX(), 200, 0.1);
    skeleton->SetFlipX(true);
    EXPECT_NEAR(DrawnX(), -200, 0.1);
}

TEST_F(SkeletonAnimationTest, AListenerMayReplaceTheAnimationAndItsQueue) {
    skeleton->SetAnimation("slide", false);
    skeleton->AddAnimation("slide", false);
    // The list below shows slide completing once, so the copy queued before the callback was
    // dropped with the animation it followed.
    skeleton->Completed.Add(*world, [this](const std::string&) {
        skeleton->SetAnimation("rest", false);
        skeleton->AddAnimation("slide", false);
    });
    Play(1.5);
    EXPECT_THAT(events, ElementsAre("completed slide", "ended slide"));
    EXPECT_EQ(skeleton->AnimationName(), "rest");
}

TEST_F(SkeletonAnimationTest, AHugeOrInfiniteSpeedCompletesOnceAFrameAndLeavesASoundPose) {
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    for (const float scale : {1e30F, std::numeric_limits<float>::max(), Infinite}) {
        skeleton->SetAnimation("slide", true);
        skeleton->SetTimeScale(scale);
        engine.Frame(0);
        // Drops what replacing the previous pass's animation may have raised.
        events.clear();
        Play(0.25);
        EXPECT_THAT(events, ElementsAre("completed slide", "completed slide", "completed slide", "completed slide"))
            << scale;
        skeleton->SetTimeScale(1);
        Play(0.5);
        // A finite speed leaves the loop anywhere in its course; an infinite one at its start.
        const float x = DrawnX();
        EXPECT_TRUE(x >= -0.1F && x <= 200.1F) << scale << ": " << x;
        if (scale == Infinite) {
            // Half a second at normal speed from the loop's start covers half of the 200 pixels.
            EXPECT_NEAR(x, 100, 0.1);
        }
    }
}

TEST_F(SkeletonAnimationTest, BlendsWhileSeenAndWaitsWhileInactive) {
    skeleton->SetAnimation("slide", false);
    Play(1);
    skeleton->SetAnimation("rest", true);
    Play(0.05);
    // Blending runs from slide's end at 200 towards rest at 0, so 50 to 150 is accepted.
    EXPECT_NEAR(DrawnX(), 100, 50);

    world->SetActive(false);
    skeleton->SetAnimation("slide", false);
    Play(3);
    world->SetActive(true);
    // Three active seconds would have carried slide to 200; 0 shows that no time was counted.
    EXPECT_NEAR(DrawnX(), 0, 0.1);
}

TEST_F(SkeletonAnimationTest, UnknownNamesThrow) {
    EXPECT_THROW(SkeletonAnimation("Nothing"), std::out_of_range);
    EXPECT_THROW(skeleton->SetAnimation("fly", true), std::out_of_range);
    EXPECT_THROW(skeleton->SetSkin("gold"), std::out_of_range);
}

}  // namespace
}  // namespace vosk::engine
