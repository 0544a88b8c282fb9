#include "mine/character_controller_sekeleton.h"
#include "engine/render/skeleton_animation.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class CharacterControllerSekeletonTest : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start"); }

    static SkeletonAnimation& Skeleton(Node& node) { return node.Add<SkeletonAnimation>("Skeletons/Miner"); }
};

// A character takes its own skeleton, or else the first below it that belongs to no other character, hidden or not.
TEST_F(CharacterControllerSekeletonTest, FindsItsOwnSkeletonAndNoOtherCharacters) {
    Node& root = Node::Create("Characters");
    Node& own = root.AddChild("Own");
    Node& below = own.AddChild("Below");
    Skeleton(below);
    SkeletonAnimation& itsOwn = Skeleton(own);
    EXPECT_EQ(&own.Add<CharacterControllerSekeleton>().skeletonAnimation(), &itsOwn);

    Node& outer = root.AddChild("Outer");
    Node& nested = outer.AddChild("Nested");
    Skeleton(nested);
    nested.Add<CharacterControllerSekeleton>();
    Node& hidden = outer.AddChild("Hidden", false);
    SkeletonAnimation& second = Skeleton(hidden);
    EXPECT_EQ(&outer.Add<CharacterControllerSekeleton>().skeletonAnimation(), &second);
}

}  // namespace
}  // namespace vosk
