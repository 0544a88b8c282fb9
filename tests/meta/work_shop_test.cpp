#include <gmock/gmock.h>

#include <cstdlib>

#include "data/constants/iap_package_id.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/workshop/dialog_ws_info.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Workshop : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    void Look(const std::string& name) {
        Play("wait 1\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/workshop_{}.png", folder, name));
    }
};

TEST_F(Workshop, ItsFirstShowingUnlocksItAndOpensTheTwoChestSales) {
    Save().UnlockedWorkshop = false;
    Save().IAPPackageOfferStartTime.Clear();
    const Ticks now = Now();
    Dialogs().WorkShop().OnShow();
    Play("wait 0.5");
    EXPECT_TRUE(Save().UnlockedWorkshop);
    const auto& starts = Save().IAPPackageOfferStartTime;
    EXPECT_NEAR(starts.Get(IAP_PACKAGE_ID::EPIC_CHEST), now, TicksPerSecond);
    EXPECT_NEAR(starts.Get(IAP_PACKAGE_ID::LEGEND_CHEST), now + 48 * TicksPerHour, TicksPerSecond);
}

TEST_F(Workshop, ACardShowsItsPartsTowardsTheNextLevelOrThatItIsFull) {
    const int need = Data().CollectibleLevelsDictionary.At(1).At(3).PartsRequired;
    const int most = Data().CollectiblesDictionary.At(1).MaxLevel;
    const struct {
        int level, parts;
        std::string text;
        float fill;
    } cases[] = {
        {2, need - 1, fmt::format("{} / {}", need - 1, need), static_cast<float>(need - 1) / static_cast<float>(need)},
        {most, 0, "MAX", 1},
    };
    Dialogs().WorkShop().OnShow();
    Play("wait 0.5");
    for (const auto& c : cases) {
        Save().CollectibleSavegames.At(1) = {1, c.level, c.parts};
        Dialogs().WorkShop().UpdateData();
        const WorkerCard& card = At<WorkerCard>("Card1");
        EXPECT_EQ(card.textCard->GetText(), c.text);
        EXPECT_FLOAT_EQ(card.progress->FillAmount(), c.fill);
        EXPECT_EQ(card.textLevel->GetText(), "Level " + std::to_string(c.level));
    }
    Save().CollectibleSavegames.At(1) = {1, 0, 0};
    Dialogs().WorkShop().UpdateData();
    EXPECT_TRUE(At<WorkerCard>("Card1").goLock->IsActiveSelf());
    EXPECT_FALSE(At<WorkerCard>("Card1").textLevel->GetNode().IsActiveSelf());
}

TEST_F(Workshop, Gallery) {
    Dialogs().WorkShop().OnShow();
    Look("board");
    Play("tap Card1/button");
    Look("detail");
    EXPECT_EQ(TextAt("WorkerDetail/textLevel"), "Level 1");
    Play("tap Card3/button");
    Look("locked");
    Play("expect-no WorkerDetail/textLevel\n expect WorkerDetail/LockCover/\"Locked\"");
    Play("tap 540 1000\n wait 0.5\n tap buttonNext\n wait 0.5");
    Look("elevator");
    Play("tap buttonNext\n wait 0.5\n tap Card19/button");
    Look("warehouse_legendary");
    Dialogs().DialogWSInfo().OnShow();
    Look("info");
    Play("tap DialogWSInfo/ButtonClose\n wait 0.5\n tap 540 600\n wait 0.5\n tap BuyChest\n wait 1");
    Look("buy_chests");
}

}  // namespace
}  // namespace vosk
