#include <gmock/gmock.h>

#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/game.h"
#include "shell/ui/layers.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Effects : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 3"); }

    /// Those that fly over the dialogs, and those that fly under them.
    static int Icons() { return Game().EffectLayer->ChildCount() + Game().FlightLayer->ChildCount(); }
};

TEST_F(Effects, IconsFlyToTheCounterThatIsSeen) {
    // The chest badge hides while there is no chest; the first chest still flies to its place.
    Save().ChestSavegames.Clear();
    Game().InvokeOnChestChangeCallback();
    Game().AddChest(ChestType::Normal, 1, true, false);
    EXPECT_EQ(Icons(), 1);
    Play("wait 3");

    // A shop and the map lie over the mine's counters, and have their own.
    // Icons fly over the dialogs only to a counter on one.
    const Node* over = Game().EffectLayer;
    const Node* under = Game().FlightLayer;
    const std::tuple<const char*, ItemType, const char*, const char*, const Node*> screens[] = {
        {"Super", ItemType::AddSuperCash, tags::SuperCashIcon, "Kept/GameController/DialogController/DialogSuperShop",
         over},
        {"Map", ItemType::AddCashAmount, tags::ContinentCashIcon[0], SCENE::WORLDMAP, under},
        {"Map", ItemType::AddChest, tags::ChestIcon, SCENE::WORLDMAP, under},
    };
    for (const auto& [button, type, tag, owner, layer] : screens) {
        Dialogs().HideAllDialog();
        Play(fmt::format("tap-if \"{}\"\n wait 2", button));
        const Node& counter = *Scenes().FindWithTag(tag);
        ASSERT_THAT(counter.Path(), testing::StartsWith(owner));
        Game().CashFlyEffect->StartEff(nullptr, type);
        Play("wait 2.18");  // the last icon is nearly there
        ASSERT_GT(layer->ChildCount(), 0);
        ASSERT_EQ(layer->ChildCount(), Icons());
        for (const auto& icon : layer->Children()) {
            EXPECT_LT((icon->Position() - counter.Position()).Length(), 60) << button;
        }
        Play("wait 1");
    }
}

TEST_F(Effects, IconsBoundForTheHudPassUnderAnOpenDialog) {
    Dialogs().DialogSetting<BaseDialog>().OnShow();
    Play("wait 1");
    Game().CashFlyEffect->StartEff(nullptr, ItemType::AddCashAmount);
    EXPECT_EQ(Game().EffectLayer->ChildCount(), 0);
    EXPECT_GT(Game().FlightLayer->ChildCount(), 0);
}

}  // namespace
}  // namespace vosk
