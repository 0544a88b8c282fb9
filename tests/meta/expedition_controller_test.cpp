/*
 * Tests the expedition controller without its screens, by calling it directly and reading the
 * outcome from the controller and the save. An expedition takes the state from Idle to InProgress,
 * to Completed once its time is up, and back to Idle when CompleteExpedition pays the reward. The
 * save holds the running expedition, the offers and the times that limit the reroll. Scripts move
 * the time on with `wait` and `clock`, and the state follows the clock only once the game has run
 * on.
 */
#include <gmock/gmock.h>

#include <set>

#include "meta/expedition/expedition_controller.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using enum ExpeditionState;

class Expeditions : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static ExpeditionController& Controller() { return *Game().ExpeditionController; }

    /// Starts the first offer, made to last `seconds` and to pay super cash and one item.
    static void StartFirst(std::int64_t seconds, int item = 10) {
        // The pointer leads to the offer in the save's own list, so the edits below change that
        // record, and the same record becomes the current expedition.
        auto offer = Save().ExpeditionChooseList.front();
        offer->Rarity = ExpeditionRarity::Rare;
        offer->Duration = seconds;
        // Fixed rewards make the payout testable: super cash within the range of the Rare row, and
        // one piece of `item`.
        offer->ItemID = {ItemsEntity::SuperCashID, item};
        Controller().StartExpedition(offer);
    }
};

TEST_F(Expeditions, AFreshGameOffersThreeOrFourAndLeavesTheRerollUnused) {
    EXPECT_THAT(Save().ExpeditionChooseList.size(), testing::AnyOf(3U, 4U));
    EXPECT_EQ(Save().ExpeditionRefreshTime, 0);
    EXPECT_TRUE(Controller().ExpeditionRefreshAvailable());
    EXPECT_EQ(Controller().ExpeditionState, Idle);
    EXPECT_EQ(Controller().CurrentExpedition(), nullptr);
}

TEST_F(Expeditions, OffersDrawDistinctRewardsFromTheirRowAndLastWithinItsRange) {
    int withSuperCash = 0;
    int offers = 0;
    for (const auto& [rarity, row] : Data().ExpeditionDictionary) {
        for (int roll = 0; roll < 1000; ++roll, ++offers) {
            const auto offer = ExpeditionController::CreateExpedition(rarity);
            ASSERT_EQ(offer->Rarity, rarity);
            ASSERT_EQ(offer->StartTime, 0);
            ASSERT_GE(offer->Duration, row.DurationMin);
            // The upper end of the range is exclusive, while DurationMin itself may be drawn.
            ASSERT_LT(offer->Duration, row.DurationMax);
            ASSERT_EQ(static_cast<int>(offer->ItemID.size()), row.NumberItem);
            // A set drops duplicates, so equal sizes mean that no reward was drawn twice.
            ASSERT_EQ(std::set(offer->ItemID.begin(), offer->ItemID.end()).size(), offer->ItemID.size());
            for (std::size_t i = 0; i < offer->ItemID.size(); ++i) {
                const int id = offer->ItemID[i];
                if (id == ItemsEntity::SuperCashID) {
                    ASSERT_EQ(i, 0U) << "super cash comes first";
                    ++withSuperCash;
                } else {
                    ASSERT_THAT(row.Items, testing::Contains(id));
                }
            }
        }
    }
    // Super cash is expected in 40 % of the offers. With 1000 rolls for each rarity the standard
    // deviation of the share is at most sqrt(0.4 * 0.6 / 1000), about 0.0155, so 0.03 leaves
    // nearly two of them even for a single rarity, and more when several are pooled.
    EXPECT_NEAR(withSuperCash / double(offers), 0.4, 0.03);
}

TEST_F(Expeditions, ABoostWaitsFourHoursAndCanEndTheExpeditionAtOnce) {
    // Twenty minutes is no more than the ad boost takes off, so one boost is enough to end it.
    StartFirst(20 * 60);
    EXPECT_EQ(Controller().ExpeditionState, InProgress);
    EXPECT_EQ(Controller().CurrentExpedition(), Save().ExpeditionChooseList.front());
    EXPECT_FALSE(Controller().ExpeditionBoostAvailable());

    Ticks heard = 0;
    Controller().OnBoostExpeditionTime.Add(Game(), [&](Ticks ticks) { heard = ticks; });
    Controller().BoostExpeditionTime(MISC_PARAMS::EXPEDITION_BOOST_WITH_AD);
    EXPECT_EQ(heard, MISC_PARAMS::EXPEDITION_BOOST_WITH_AD);
    // The boost itself does not change the state; the controller finds the expedition ended when
    // the game next runs, hence the short wait.
    EXPECT_EQ(Controller().ExpeditionState, InProgress);
    Play("wait 0.1");
    EXPECT_EQ(Controller().ExpeditionState, Completed);

    // Four hours are 14400 s: this stops ten seconds short, and the next step of 20 s passes the
    // limit.
    Play("clock 14390");
    EXPECT_FALSE(Controller().ExpeditionBoostAvailable());
    Play("clock 20");
    EXPECT_TRUE(Controller().ExpeditionBoostAvailable());
    // With nothing in progress the call must not start a new four-hour wait, so the boost is still
    // available afterwards.
    Controller().BoostExpeditionTime(MISC_PARAMS::EXPEDITION_BOOST_NORMAL);
    EXPECT_TRUE(Controller().ExpeditionBoostAvailable()) << "only an expedition under way is boosted";
}

TEST_F(Expeditions, CompletingPaysEveryRewardOnceAndUsesUpTheDaysReroll) {
    // Emptied so that the item's count can be compared with a plain 1.
    Save().Inventory.Clear();
    const double superCash = Save().SuperCash;
    StartFirst(60);
    Controller().CompleteExpedition();
    EXPECT_EQ(Save().SuperCash, superCash) << "not before it has ended";

    // One second more than the duration, waited in full so that the controller moves to Completed
    // before it is asked to pay.
    Play("wait 61");
    ASSERT_EQ(Controller().ExpeditionState, Completed);
    Controller().CompleteExpedition();
    const auto& row = Data().ExpeditionDictionary.At(ExpeditionRarity::Rare);
    const double gain = Save().SuperCash - superCash;
    EXPECT_GE(gain, row.SuperCashMin);
    EXPECT_LE(gain, row.SuperCashMax);
    EXPECT_EQ(gain, std::trunc(gain));
    EXPECT_EQ(Save().Inventory.Get(10), 1);
    EXPECT_EQ(Controller().ExpeditionState, Idle);
    EXPECT_EQ(Save().CurrentExpedition, nullptr);
    // No script has run since the payout, so the clock still shows the same tick and exact
    // equality holds.
    EXPECT_EQ(Save().ExpeditionLastTime, Now());
    // The new offers that come with the payout count as the reroll, which returns once 86400 s,
    // one day, have passed.
    EXPECT_FALSE(Controller().ExpeditionRefreshAvailable());
    EXPECT_THAT(Save().ExpeditionChooseList.size(), testing::AnyOf(3U, 4U));
    for (const auto& offer : Save().ExpeditionChooseList) EXPECT_EQ(offer->StartTime, 0);

    // With no current expedition the call has to be harmless and pay nothing a second time.
    Controller().CompleteExpedition();
    EXPECT_EQ(Save().Inventory.Get(10), 1);
    Play("clock 86400");
    EXPECT_TRUE(Controller().ExpeditionRefreshAvailable());
}

TEST_F(Expeditions, ALongAbsenceMayBringFiveOffers) {
    std::set<std::size_t> sizes;
    // One second over three days. The limit itself does not count as long: the second half sets
    // exactly three days and expects no fifth offer.
    Save().ExpeditionLastTime = Now() - 3 * TicksPerDay - TicksPerSecond;
    // The number of offers is random, so many rolls are needed to collect the sizes that can
    // occur.
    for (int roll = 0; roll < 200; ++roll) {
        Controller().RefreshExpedition(false);
        sizes.insert(Save().ExpeditionChooseList.size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4, 5}));
    Save().ExpeditionLastTime = Now() - 3 * TicksPerDay;
    sizes.clear();
    for (int roll = 0; roll < 200; ++roll) {
        Controller().RefreshExpedition(false);
        sizes.insert(Save().ExpeditionChooseList.size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4}));
}

TEST_F(Expeditions, TheStateIsWorkedOutFromTheSaveAtTheStart) {
    const struct {
        std::int64_t duration;
        std::int64_t startedAgo;
        ExpeditionState state;
    } cases[] = {
        {0, 0, Idle},
        {3600, 600, InProgress},
        {3600, 3601, Completed},
    };
    for (const auto& [duration, startedAgo, state] : cases) {
        // The start is reckoned back from the present clock, so the 3601 s case ended one second
        // before the restart and has to come up as Completed at once.
        const Ticks start = Now() - startedAgo * TicksPerSecond;
        Play(
            fmt::format("stop\n set-state /CurrentExpedition "
                        "{{\"Rarity\":1,\"ItemID\":[10],\"StartTime\":{},\"Duration\":{}}}\n start\n wait 0.1",
                        start, duration));
        EXPECT_EQ(Controller().ExpeditionState, state) << duration << " s started " << startedAgo << " s ago";
        // A stored expedition of duration 0 stands for none, so loading has to turn it into null,
        // while the other two cases keep their record.
        EXPECT_EQ(Save().CurrentExpedition == nullptr, state == Idle);
    }
}

}  // namespace
}  // namespace vosk
