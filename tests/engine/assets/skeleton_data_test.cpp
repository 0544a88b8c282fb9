/*
 * Checks how a skeleton written as text is read and posed. A fixture registers a few sprites,
 * builds one figure from them and poses it at chosen moments; the tests then look at the pieces
 * that come back, in the order of the slots. A slot without a picture gives no piece, so the index
 * of a piece depends on the skin and the moment. Smaller skeletons written inside the tests cover
 * mirroring, easing and the error messages.
 */
#include "engine/assets/skeleton_data.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"

namespace vosk::engine {
namespace {

// Lengths in the text are halved by the scale, and y points down there but up in the pose: the
// arm's -100 becomes 50 upwards. `at` is measured from the figure's origin and not from the bone,
// so the pick at 40,-100 rests at (20, 50). The hop takes over the swing's channels and replaces
// those it names itself.
constexpr const char* Digger = R"(
pictures Own Common   # searched in this order
scale 0.5
skins plain rich
bone root - 0 0
bone arm root 0 -100
slot body root torso color=#FF0000
slot hat root hat
slot tool arm pick at=40,-100
slot spark root - alpha=0.5
animation swing 1
  arm.rotate    0:0  1:90/linear
  spark.picture 0.25:pick  0.75:-
animation hop 2 from swing
  arm.rotate    0:90
  root.y        0:-20
  root.scale_x  0:2
  spark.alpha   0:1
)";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Within a hundredth counts as equal, so expected values may be rounded, as 17.32 is.
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01F;
}

class SkeletonDataTest : public testing::Test {
protected:
    // The sprites have to be there before the figure is built, because reading a slot whose
    // picture no skin has is an error.
    SkeletonDataTest() {
        for (const char* path : {"Own/torso", "Common/rich/torso", "Own/rich/hat", "Common/pick", "Common/rich/pick"}) {
            assets_.AddSprite({.path = path, .size = {10, 10}, .pivot = {5, 5}, .content = {{0, 0}, {10, 10}}});
        }
        digger_.emplace("Digger", Digger, assets_);
    }

    // With a blend of 1 only `now` counts; smaller blends mix in `before`. An empty moment shows
    // the figure at rest.
    std::vector<SkeletonData::Piece> Pose(SkeletonData::Moment now, SkeletonData::Moment before = {}, float blend = 1) {
        digger_->Pose(skin_, now, before, blend, pieces_);
        return pieces_;
    }

    std::vector<std::string> Paths(SkeletonData::Moment now) {
        std::vector<std::string> paths;
        for (const SkeletonData::Piece& piece : Pose(now)) paths.push_back(piece.sprite->path);
        return paths;
    }

    // Animations are numbered in the order in which the text names them.
    static constexpr int Swing = 0;
    static constexpr int Hop = 1;
    Assets assets_;
    std::optional<SkeletonData> digger_;
    int skin_ = 0;
    std::vector<SkeletonData::Piece> pieces_;
};

TEST_F(SkeletonDataTest, SkinsAndKeysChoosePictures) {
    // The plain skin has no hat and the spark has no picture at rest, so two of the four slots
    // show.
    EXPECT_THAT(Paths({}), testing::ElementsAre("Own/torso", "Common/pick"));
    EXPECT_EQ(Pose({})[0].color, colors::Red);
    // The first picture key stands at 0.25 but already holds at 0, which is why there is a third
    // piece.
    EXPECT_EQ(Pose({Swing, 0}).at(2).color.a, 0.5F);
    // The picture keys come from the swing while the alpha is the hop's own. At 0.75 the key `-`
    // takes the picture away and leaves two pieces.
    EXPECT_EQ(Pose({Hop, 0.74F}).at(2).color.a, 1);
    EXPECT_EQ(Pose({Hop, 0.75F}).size(), 2);
    skin_ = digger_->FindSkin("rich");
    // The order of the folders outweighs the skin: Own/torso beats Common/rich/torso. Within one
    // folder the skin's picture beats the plain one, as for the pick.
    EXPECT_THAT(Paths({}), testing::ElementsAre("Own/torso", "Own/rich/hat", "Common/rich/pick"));
}

TEST_F(SkeletonDataTest, BonesTurnClockwiseAboutTheirJointsAndCarryTheirChildren) {
    EXPECT_THAT(Pose({})[1].transform.origin, IsAt(20, 50));
    // The pick lies 20 to the right of the arm's joint at (0, 50). A quarter turn clockwise puts
    // it 20 below the joint, at (0, 30). Past the last key the pose stays as it is.
    EXPECT_THAT(Pose({Swing, 1})[1].transform.origin, IsAt(0, 30));
    EXPECT_THAT(Pose({Swing, INFINITY})[1].transform.origin, IsAt(0, 30));
    // The hop lifts the root by 10, so the turned pick is at (0, 40). Its upward unit points right
    // after the turn and is then doubled by the root's scale.
    EXPECT_THAT(Pose({Hop, 0})[1].transform.Point({0, 1}), IsAt(2, 40));
    // Two thirds of the way from 90 degrees to 0 leaves 30: 20 cos 30 = 17.32 across, and 50 - 20
    // sin 30 = 40 up.
    EXPECT_THAT(Pose({Swing, 0}, {Swing, 1}, 2.0F / 3)[1].transform.origin, IsAt(17.32, 40));
    // The swing leaves the root at rest, and the blend still brings it from where the hop had it.
    EXPECT_THAT(Pose({Swing, 0}, {Hop, 0}, 0.5F)[0].transform.Point({1, 1}), IsAt(1.5, 6));

    // The bounds cover the animations as well as the rest: -10 is reached only by the torso at the
    // hop's double width.
    const Rect bounds = digger_->Bounds();
    EXPECT_TRUE(bounds.Contains({25, 55}) && bounds.Contains({-10, -5}));
    EXPECT_LT(bounds.Height(), 70);
}

TEST_F(SkeletonDataTest, AMirroredFigureMovesTheOtherWay) {
    const SkeletonData data(
        "S", "pictures Own\nmirrored\nbone b - 0 0\nslot s b torso at=5,-7\nanimation a 1\nb.x 0:10", assets_);
    data.Pose(0, {0, 0}, {}, 1, pieces_);
    // Unmirrored, the point would be at 10 + 5 + 1 = 16 across and 7 up. Mirroring turns only the
    // x round.
    EXPECT_THAT(pieces_.at(0).transform.Point({1, 0}), IsAt(-16, 7));
}

TEST_F(SkeletonDataTest, EachEaseLeadsIntoItsKey) {
    // Moment 2 is a quarter of the way from key 1 to key 5. The ease written on the later key
    // shapes that quarter: squared it gives 6.25, and without a name 3/16 - 2/64 = 15.625 percent.
    // A step keeps the old value until its key is reached.
    const std::pair<std::string, double> cases[] = {{"", 15.625},    {"/linear", 25},  {"/in", 6.25},
                                                    {"/out", 43.75}, {"/back", 81.72}, {"/step", 0}};
    for (const auto& [ease, x] : cases) {
        const SkeletonData data("S", "pictures Own\nbone b - 0 0\nslot s b torso\nanimation a 5\nb.x 1:0 5:100" + ease,
                                assets_);
        data.Pose(0, {0, 2}, {}, 1, pieces_);
        EXPECT_THAT(pieces_.at(0).transform.origin, IsAt(x, 0)) << ease;
    }
}

TEST_F(SkeletonDataTest, MistakesAreNamedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bone arm gone 0 0", "S:3: there is no bone 'gone'"},
        {"bone b - 0 0", "S:3: the bone 'b' is named twice"},
        {"include Gone", "S:3: there is no file 'Gone.rig'"},
        {"bone arm b 0", "S:3: expected"},
        {"slot s b gone", "S:3: no skin has the picture 'gone'"},
        {"slot s b torso color=red", "S:3: cannot read the option"},
        {"b.x 0:0", "S:3: 'b.x' stands outside an animation"},
        {"animation a 1 from a", "S:3: there is no animation 'a'"},
        {"animation a 1\nb.skew 0:0", "S:4: there is no channel 'skew'"},
        {"animation a 1\nb.x 1:0 0:1", "S:4: the key '0:1' goes back in time"},
        {"animation a 1\nb.x 0:nan", "S:4: 'nan' is not a number"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { SkeletonData("S", "pictures Own\nbone b - 0 0\n" + test.first, assets_); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace vosk::engine
