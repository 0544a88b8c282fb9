// The friends' pictures in the world: on the map at their newest mine, and in the open mine beside their deepest shaft.

#include <gmock/gmock.h>

#include "data/links.h"
#include "meta/world_map/area_in_map.h"
#include "meta/world_map/world_map_controller.h"
#include "mine/mine_controller.h"
#include "services/social/facebook_helper.h"
#include "services/social/friend_fb_icon_in_mine.h"
#include "services/social/friend_icon.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class FriendIcons : public GameTest {
protected:
    /// Signed in, so that the social stand-in hands out the pictures; no server answers.
    void SetUp() override {
        Play(R"(config {"server":{"host":"127.0.0.1","port":1}})"
             "\n include _middle.play\n set-state /CurrentMine 0\n start\n wait 1");
        Game().FacebookHelper->OnGetFriendPlayWithMe();
        Play("wait 0.2\n tap SignInSheet/ButtonAccept\n wait 1");
    }

    /// Friends as the server lists them, each with a picture that the social stand-in knows.
    static void SetFriends(const std::vector<std::array<int, 3>>& newest) {
        UserInfoEntity& friends = Game().FacebookHelper->FriendsInfo;
        friends = {};
        for (const auto& [continent, mine, shafts] : newest) {
            friends.Params.push_back(std::make_shared<UserInfoEntity::Param>(UserInfoEntity::Param{
                .Name = "Friend",
                .UserId = "sample-1",
                .UrlAvatar = Links::Current().AvatarUrl("sample-1"),
                .CurrentMine = mine,
                .CurrentShaft = shafts,
                .CurrentContinent = continent,
            }));
        }
    }

    /// Those that have shown their picture, by their place in their parent.
    static std::vector<Vec2> Shown(const Node& parent) {
        std::vector<Vec2> places;
        for (const auto* icon : parent.GetAllInChildren<FriendFBIconInMine>()) {
            if (icon->Badge->IsActiveSelf()) places.push_back(icon->GetNode().LocalPosition());
        }
        return places;
    }

    static const Node& MineIcons() { return *Game().MineController->FacebookFriends; }
};

TEST_F(FriendIcons, InTheMineOnlyThoseOfThisMineStandBesideTheirShaft) {
    SetFriends({{0, 0, 2}, {0, 0, 2}, {0, 0, 7}, {0, 1, 2}, {1, 0, 2}});
    Game().FacebookHelper->FriendIcon->UpdateUI();
    Play("wait 1");

    const std::vector<Vec2> icons = Shown(MineIcons());
    ASSERT_EQ(icons.size(), 3U) << "the friends of other mines have none here";
    std::map<float, std::vector<float>> byHeight;
    for (const Vec2 place : icons) byHeight[place.y].push_back(place.x);
    ASSERT_EQ(byHeight.size(), 2U) << "two shafts";
    EXPECT_FLOAT_EQ(byHeight.rbegin()->first - byHeight.begin()->first, 5 * 3.3F) << "from the 2nd to the 7th shaft";
    std::vector<float> sharing = byHeight.rbegin()->second;
    std::ranges::sort(sharing);
    ASSERT_EQ(sharing.size(), 2U);
    EXPECT_GT(sharing[1], sharing[0]) << "who share a shaft line up";
}

TEST_F(FriendIcons, AtMostSixShareAPlaceAndARebuildReplacesThem) {
    SetFriends(std::vector<std::array<int, 3>>(7, {0, 0, 2}));
    Game().FacebookHelper->FriendIcon->UpdateUI();
    Game().FacebookHelper->FriendIcon->UpdateUI();
    Play("wait 1");
    EXPECT_EQ(Shown(MineIcons()).size(), 6U);

    Play("tap ButtonWorldmap\n wait 2");
    const Node& coal = *Game().WorldMapController->AreaInMaps.at(0)->FBFriend;
    EXPECT_EQ(Shown(coal).size(), 6U);
    EXPECT_EQ(Shown(MineIcons()).size(), 6U) << "the map leaves those of the mine as they are";

    SetFriends({});
    Game().FacebookHelper->FriendIcon->UpdateUI(SCENE::WORLDMAP);
    Play("wait 1");
    EXPECT_EQ(Shown(coal).size(), 0U);
}

}  // namespace
}  // namespace vosk
