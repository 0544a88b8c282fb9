#include "meta/world_map/world_map_controller.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "meta/world_map/area_in_map.h"
#include "meta/world_map/common_in_area.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class WorldMap : public GameTest {
protected:
    void Open(std::string_view save = "_early.play") {
        Play(fmt::format("include {}\n start\n wait 1", save));
        Scenes().LoadAdditive(SCENE::WORLDMAP);
        Play("wait 1");
    }

    void Look(const std::string& name) {
        Play("wait 0.5");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/map_{}.png", folder, name));
    }

    static WorldMapController& Map() { return *Game().WorldMapController; }
    static AreaInMap& Area(int order) { return *Map().AreaInMaps.at(order); }
};

TEST_F(WorldMap, ANewGameShowsItsFirstMineBoughtAndTheSecondForSale) {
    Open();
    Look("new_game");
    EXPECT_EQ(Map().AreaInMaps.size(), 15U);
    EXPECT_TRUE(Area(0).FocusOutline->IsActive());
    EXPECT_TRUE(Area(1).CommonInArea->imgLock->IsActive());
}

}  // namespace
}  // namespace vosk
