/*
 * Checks the effect line of a manager card and of the sale. Both come from the same ValueX, but
 * only the card takes the laboratory's boost, a percentage.
 */
#include "mine_dialogs/managers/manager_texts.h"

#include <gtest/gtest.h>

namespace vosk {
namespace {

ManagerEntity::Param Manager(ManagerEffect effect, double x) {
    return {.RarityID = ManagerRarity{1}, .EffectID = effect, .ValueX = x};
}

TEST(ManagerTexts, TheCardShowsTheLaboratorysBoostAndTheSaleDoesNot) {
    struct Case {
        ManagerEffect effect;
        double x, boost;
        const char *card, *sale;
    };
    // A cost factor is shown as what it saves: 0.75 with a boost of 20 is 0.75 * 0.8 = 0.6, hence
    // -40%. A multiplier is raised instead: 2 * 1.1 = 2.2x.
    for (const Case& c : {
             Case{ManagerEffect::CorridorUpgradeCostReduction, 0.8, 0, "-20% Upgrade Cost", "-20% Upgrade Cost"},
             Case{ManagerEffect::CorridorUpgradeCostReduction, 0.75, 0, "-25% Upgrade Cost", "-25% Upgrade Cost"},
             Case{ManagerEffect::GroundUpgradeCostReduction, 0.75, 20, "-40% Upgrade Cost", "-25% Upgrade Cost"},
             Case{ManagerEffect::CorridorWorkerGainMultiplier, 2, 10, "2.2x Mining Speed Boost",
                  "2x Mining Speed Boost"},
             Case{ManagerEffect::ElevatorCapacityMultiplier, 1.5, 0, "1.5x Loading Expansion",
                  "1.5x Loading Expansion"},
         }) {
        const auto manager = Manager(c.effect, c.x);
        EXPECT_EQ(ManagerTexts::Effect(manager, c.boost), c.card);
        EXPECT_EQ(ManagerTexts::SaleEffect(manager), c.sale);
    }
}

}  // namespace
}  // namespace vosk
