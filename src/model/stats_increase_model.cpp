/*
 * Multiplies a mine's separate income factors into one, asking for the friend count at each call;
 * having no friends gives a neutral factor of 1.
 */
#include "model/stats_increase_model.h"

#include "data/constants/misc_params.h"
#include "model/economy_queries.h"

namespace vosk {

double StatsIncreaseModel::FacebookFriendIncreaseFactor() {
    return EconomyQueries::FriendCount() * MISC_PARAMS::BOOST_PER_FRIEND / 100 + 1;
}

double StatsIncreaseModel::MineTotalFactor() const {
    return PrestigeIncreaseFactor * FacebookFriendIncreaseFactor() * MineSkillIncreaseFactor *
           MineCollectibleIncreaseFactor;
}

}  // namespace vosk
