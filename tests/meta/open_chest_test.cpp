/*
 * Tests opening chests and wearing worker cards, from the workshop screen down to the save and the
 * mines' models. An opening goes from Idle through OpeningChest, ShowingCards and EndAnimation
 * back to Idle; the chest is spent and its cards are granted at the first tap, and taps on
 * ButtonSkipAnimation hurry the rest along. The level-up test edits the master data in place and
 * puts it back at its end. The last suite repeats the opening at two screen heights and checks the
 * layout by the rectangles of the nodes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/ui/image.h"
#include "meta/chests/open_chest.h"
#include "meta/chests/open_chest_effect.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "meta/workshop/worker_detail.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class ChestOpening : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static OpenChest& Screen() { return Dialogs().OpenChest(); }

    // There is no pause in here: the gallery catches stages of a running animation, and a wait at
    // this point would shift the later ones.
    void Look(const std::string& name) {
        Play("expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/chest_{}.png", folder, name));
    }
};

TEST_F(ChestOpening, TheCardsAreGrantedAtTheTapAndTheSequenceKeepsToItsChest) {
    // One chest of each of two types, so the first opening uses up a type and moves the row on,
    // and the second leaves nothing to show.
    Save().ChestSavegames = {{ChestType::Normal, 1}, {ChestType::Rare, 1}};
    Dialogs().WorkShop().OnShow();
    Play("wait 1\n tap CommonChest\n wait 0.5");
    ASSERT_TRUE(Screen().isShowing());
    EXPECT_EQ(TextAt("ChestNameText"), "Common Chest");

    // A tap on the chest beside the middle one only turns the row.
    Play("tap Chest2/chest\n wait 0.5");
    EXPECT_EQ(TextAt("ChestNameText"), "Rare Chest");
    // The rare chest is the last one owned, so there is nothing for Next to turn to.
    EXPECT_FALSE(Screen().ButtonNext->IsInteractable());
    Play("tap ButtonBack\n wait 0.5");
    EXPECT_EQ(TextAt("ChestNameText"), "Common Chest");

    int partsBefore = 0;
    // A level weighs 1000 parts, so a card that spends its parts on a level still changes the sum:
    // level 1 with 5 parts counts 1005, level 2 with none counts 2000. Parts alone could fall or
    // cancel out.
    for (const auto& [id, card] : Save().CollectibleSavegames) partsBefore += card.Parts + card.Level * 1000;
    Play("tap Chest1/chest");
    EXPECT_EQ(Screen().OpenChestState, OpenChestState::OpeningChest);
    // The chest leaves the save at the tap too, together with the grant of its parts, so closing
    // the game during the animation can neither return the chest nor lose the cards.
    EXPECT_EQ(Save().ChestSavegames.Get(ChestType::Normal), 0);
    int partsAfter = 0;
    for (const auto& [id, card] : Save().CollectibleSavegames) partsAfter += card.Parts + card.Level * 1000;
    EXPECT_NE(partsAfter, partsBefore) << "the parts are granted before the animation";

    // While it opens, swipes and Next leave the chest where it is.
    Play("drag 900 1500 200 1500\n wait 0.2");
    // The move is also asked for in code, past the handling of input, and has to be refused while
    // the chest opens.
    Screen().UpdateChestPosition(1, true);
    EXPECT_EQ(Screen().OpenChestEffect->ChestType, ChestType::Normal);
    EXPECT_TRUE(Screen().isShowing());

    Play("until 3 expect-state /ChestSavegames/0 == 0");
    // Each tap skips one stage: the first goes to ShowingCards, the second to EndAnimation, and
    // the third, further down, back to Idle.
    Play("tap ButtonSkipAnimation");
    EXPECT_EQ(Screen().OpenChestState, OpenChestState::ShowingCards);
    Play("tap ButtonSkipAnimation");
    EXPECT_EQ(Screen().OpenChestState, OpenChestState::EndAnimation);
    // The faces are a fixed set that is reused. ChestData says how many are in use, and those are
    // the first ones in the list.
    for (std::size_t i = 0; i < Screen().ChestData.size(); ++i) {
        EXPECT_TRUE(Screen().WorkerCards[i]->GetNode().IsActiveSelf());
    }
    Play("tap ButtonSkipAnimation\n wait 0.5");
    EXPECT_EQ(Screen().OpenChestState, OpenChestState::Idle);
    EXPECT_EQ(TextAt("ChestNameText"), "Rare Chest") << "the common chests are gone";
    // At rest all the faces are hidden again, so a chest with fewer cards does not show some left
    // over from the last one.
    for (const auto* face : Screen().WorkerCards) EXPECT_FALSE(face->GetNode().IsActiveSelf());

    // The last chest: at rest again the screen finds none and closes.
    Play("tap Chest2/chest\n wait 4\n tap ButtonSkipAnimation\n wait 0.5");
    // The 4 s let the animation play out on its own, so a single tap was enough to come back to
    // rest.
    EXPECT_FALSE(Screen().isShowing());
}

TEST_F(ChestOpening, TheLevelUpMarkShowsOnlyWhereTheLevelRose) {
    // Each legendary chest deals one part to one legendary card: one at its highest level, one that it raises, and one
    // that it leaves short of the next level.
    const MasterData original = Data();
    // These edits go into the master data that the running game itself uses, which is why a copy
    // was taken above and is written back in the last line.
    auto& chest = Data().ChestDictionary.At(ChestType::Legendary);
    chest.PartsInChest = 1;
    chest.DifferentPartsAmount = 1;
    // A minimum of 0 keeps the other rarities out, so the chest's single part has to go to a
    // legendary card.
    for (auto& [rarity, row] : Data().ChestLootTableDictionary.At(ChestType::Legendary)) {
        row.MinAmount = rarity == CollectibleRarity::Legendary ? 1 : 0;
    }
    // With five parts needed for level 2, one part leaves card 29 at level 1. Card 19 keeps its
    // own table, where one part is enough.
    Data().CollectibleLevelsDictionary.At(29).At(2).PartsRequired = 5;
    // Card id, and whether its level-up mark should show: 9 is already at its highest level, 19
    // rises, 29 stays short.
    const std::map<int, bool> rises{{9, false}, {19, true}, {29, false}};

    Save().ChestSavegames = {{ChestType::Legendary, 12}};
    Screen().OnShow();
    std::set<int> seen;
    // Which of the three cards comes is drawn anew for each chest, so a number of chests are
    // opened for all of them to turn up.
    for (int opened = 0; opened < 12; ++opened) {
        // The records, made of id, level and parts, are set again for each chest because opening
        // one changes them. Card 19 would otherwise start the next round at level 2 and no longer
        // be the case that `rises` describes.
        Save().CollectibleSavegames.At(9) = {9, Data().CollectiblesDictionary.At(9).MaxLevel, 0};
        Save().CollectibleSavegames.At(19) = {19, 1, 0};
        Save().CollectibleSavegames.At(29) = {29, 1, 0};
        // Two skips lead to EndAnimation, where the faces and their marks can be read. The third
        // comes only after the checks, since going back to Idle hides them.
        Play("wait 0.3\n tap Chest4/chest\n tap ButtonSkipAnimation\n tap ButtonSkipAnimation");
        ASSERT_EQ(Screen().ChestData.size(), 1U);
        const int id = Screen().ChestData[0].first;
        seen.insert(id);
        EXPECT_EQ(Screen().WorkerCards[0]->levelUP->GetNode().IsActiveSelf(), rises.at(id)) << "card " << id;
        Play("tap ButtonSkipAnimation");
    }
    // All three cases must have come up, or the checks in the loop would have left one of them
    // untested.
    EXPECT_EQ(seen.size(), 3U);
    // Assigned through MasterData&, the type of the copy, so that what was copied at the top is
    // what is put back for the tests that follow.
    static_cast<MasterData&>(Data()) = original;
}

TEST_F(ChestOpening, AWornCardDressesItsStationInEveryMine) {
    // The rare miner also raises every Grass mine.
    Dialogs().WorkShop().OnShow();
    Play("wait 1\n tap Card4/button\n wait 0.5\n tap buttonActive\n wait 0.5");
    EXPECT_EQ(Save().CurrentActiveCorridorCard, 4);
    // The factors depend on the level that the card has in the save, so the expected row is looked
    // up from there.
    const auto& level = Data().CollectibleLevelsDictionary.At(4).At(Save().CollectibleSavegames.At(4).Level);
    // The card's two effects go to separate fields: its production factor to the corridor workers,
    // its secondary factor to the mine as a whole.
    for (const auto& model : Game().MineModels) {
        EXPECT_EQ(model->StatsIncreaseModel.CorridorWorkerIncreaseFactor, level.ProductionFactor);
        EXPECT_EQ(model->StatsIncreaseModel.MineCollectibleIncreaseFactor, level.SecondaryEffectFactor);
    }
    // Guards the loop above: with a factor of 1 it could pass on models that no card had touched.
    EXPECT_GT(level.ProductionFactor, 1.1);
    EXPECT_TRUE(At<WorkerCard>("Card4").check->GetNode().IsActiveSelf());
    EXPECT_FALSE(At<WorkerCard>("Card0").check->GetNode().IsActiveSelf());
    Play("expect-event analytics activate_worker_card");

    // A tap that no button takes closes the panel.
    Play("tap 540 1100\n wait 0.5");
    EXPECT_FALSE(Dialogs().WorkShop().WorkerDetail->GetNode().IsActiveSelf());
}

TEST_F(ChestOpening, Gallery) {
    // Added for the picture with many cards further down.
    Save().ChestSavegames.Set(ChestType::Legendary, 1);
    Dialogs().WorkShop().OnShow();
    Play("wait 1\n tap CommonChest\n wait 1");
    Look("idle");
    Play("tap Chest1/chest\n wait 0.2");
    Look("drop");
    // The waits add up from the tap: the pictures are taken about 0.2, 1.1, 2.0 and 5.0 s into the
    // opening, so they depend on the timing of the animation.
    Play("wait 0.9");
    Look("shake");
    Play("wait 0.9");
    Look("burst");
    Play("wait 3");
    Look("cards");
    Play("tap ButtonSkipAnimation\n wait 0.5\n tap ButtonNext\n wait 0.5\n tap ButtonNext\n wait 0.5");
    Play("tap Chest4/chest\n tap ButtonSkipAnimation\n tap ButtonSkipAnimation\n wait 0.5");
    Look("many_cards");
    // The tutorial's chest holds a single card.
    Save().HasOpenTutorialChest = false;
    // The flag is cleared before the chest is tapped, because the tap settles what the chest
    // holds.
    Play("tap ButtonSkipAnimation\n wait 0.5\n tap ButtonBack\n wait 0.5");
    Play("tap Chest1/chest\n tap ButtonSkipAnimation\n tap ButtonSkipAnimation\n wait 0.5");
    Look("one_card");
}

class ChestOpeningOnEachPhone : public GameTest, public testing::WithParamInterface<float> {
protected:
    // The size has to be known when GameTest is constructed, so the parameter is read here and not
    // in SetUp. Only the height varies; the checks for the edges and the middle rely on the width
    // of 1080.
    ChestOpeningOnEachPhone() : GameTest({.size = {1080, GetParam()}}) {}
};

TEST_P(ChestOpeningOnEachPhone, OneCardOrManyLieClearOfEachOtherAndOfTheOpenChest) {
    Play("include _middle.play\n start\n wait 1");
    // The first common chest holds the one tutorial card; a legendary chest holds a dozen kinds.
    Save().HasOpenTutorialChest = false;
    Save().ChestSavegames = {{ChestType::Normal, 1}, {ChestType::Legendary, 1}};
    Dialogs().WorkShop().OnShow();
    Play("wait 1\n tap CommonChest\n wait 0.5");
    const OpenChest& screen = Dialogs().OpenChest();
    for (const char* chest : {"Chest1", "Chest4"}) {
        // The two skips lead to EndAnimation and the half second lets the faces settle, so the
        // rectangles below are those of the final layout.
        Play(fmt::format("tap {}/chest\n tap ButtonSkipAnimation\n tap ButtonSkipAnimation\n wait 0.5", chest));
        ASSERT_EQ(screen.OpenChestState, OpenChestState::EndAnimation);
        const auto count = static_cast<int>(screen.ChestData.size());
        ASSERT_GE(count, 1);
        const Rect ribbon = NodeAt("ChestRibbon").WorldRect();
        const Rect open = screen.OpenChestEffect->chest->GetNode().WorldRect();
        // The text is found by its words; its parent is the plate behind it, whose larger
        // rectangle is the one to keep clear.
        const Rect plate = NodeAt("ButtonSkipAnimation/\"Tap to continue\"").Parent()->WorldRect();
        EXPECT_GE(open.min.y, plate.max.y) << chest;
        std::vector<Rect> faces;
        for (int i = 0; i < count; ++i) {
            const Rect face = screen.WorkerCards[i]->GetNode().WorldRect();
            EXPECT_FALSE(face.Overlaps(open)) << chest << " card " << i;
            EXPECT_LE(face.max.y, ribbon.min.y) << chest << " card " << i;
            EXPECT_GE(face.min.x, 0) << chest << " card " << i;
            EXPECT_LE(face.max.x, 1080) << chest << " card " << i;
            // Each face is compared with those before it, so each pair is checked once: twelve
            // cards make 66 pairs.
            for (const Rect& other : faces) EXPECT_FALSE(face.Overlaps(other)) << chest << " card " << i;
            faces.push_back(face);
        }
        // The last row, full or not, stands in the middle.
        const Rect& last = faces.back();
        // Faces with the same lower edge as the last one form its row. The leftmost of them is
        // searched for, while the last face itself gives the right end.
        float left = last.min.x;
        for (const Rect& face : faces) {
            if (face.min.y == last.min.y) left = std::min(left, face.min.x);
        }
        // Half of 1080 is 540. Two cards reaching from 330 to 530 and from 550 to 750 would give
        // (330 + 750) / 2 = 540, and a full row has to meet the same middle.
        EXPECT_NEAR((left + last.max.x) / 2, 540, 2) << chest;
        // Back to Idle, where the used-up common chest leaves the row and the legendary one can be
        // tapped.
        Play("tap ButtonSkipAnimation\n wait 0.5");
    }
}

// At a width of 1080 these heights are screens of 16:9 and 19.5:9; the shorter one leaves less
// room for the rows of cards.
INSTANTIATE_TEST_SUITE_P(Phones, ChestOpeningOnEachPhone, testing::Values(1920.0F, 2340.0F));

}  // namespace
}  // namespace vosk
