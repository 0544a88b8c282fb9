#include <gmock/gmock.h>

#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/game.h"
#include "shell/ui/layers.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Effects : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 3"); }

    static int Icons() { return Game().EffectLayer->ChildCount(); }
};

TEST_F(Effects, IconsFlyToTheCounterThatIsSeen) {
    // The chest badge hides while there is no chest; the first chest still flies to its place.
    Save().ChestSavegames.Clear();
    Game().InvokeOnChestChangeCallback();
    Game().AddChest(ChestType::Normal, 1, true, false);
    EXPECT_EQ(Icons(), 1);
    Play("wait 3");

    // A shop and the map lie over the mine's counters, and have their own.
    const std::tuple<const char*, ItemType, const char*, const char*> screens[] = {
        {"Super", ItemType::AddSuperCash, tags::SuperCashIcon, "Kept/GameController/DialogController/DialogSuperShop"},
        {"Map", ItemType::AddCashAmount, tags::ContinentCashIcon[0], SCENE::WORLDMAP},
        {"Map", ItemType::AddChest, tags::ChestIcon, SCENE::WORLDMAP},
    };
    for (const auto& [button, type, tag, owner] : screens) {
        Dialogs().HideAllDialog();
        Play(fmt::format("tap-if \"{}\"\n wait 2", button));
        const Node& counter = *Scenes().FindWithTag(tag);
        ASSERT_THAT(counter.Path(), testing::StartsWith(owner));
        Game().CashFlyEffect->StartEff(nullptr, type);
        Play("wait 2.18");  // the last icon is nearly there
        ASSERT_GT(Icons(), 0);
        for (const auto& icon : Game().EffectLayer->Children()) {
            EXPECT_LT((icon->Position() - counter.Position()).Length(), 60) << button;
        }
        Play("wait 1");
    }
}

}  // namespace
}  // namespace vosk
