/*
 * Turns a manager's table entry into the texts and the colour that the dialogs show. Rarity picks
 * from tables by index, while both effect texts put a number into the description of the manager's
 * effect.
 */
#include "mine_dialogs/managers/manager_texts.h"

#include <cmath>

#include "data/constants/color.h"
#include "data/constants/data_text.h"
#include "data/data_utils.h"
#include "data/text/format.h"
#include "data/text/number_formatter.h"

namespace vosk::ManagerTexts {
namespace {

const char* Description(const ManagerEntity::Param& manager) {
    return DATA_TEXT::MANAGER_EFFECT_DESCRIPTION.at(Index(DataUtils::GetManagerEffect(manager.EffectID)));
}

// Rarities count from 1, the text and colour tables from 0.
int RarityIndex(const ManagerEntity::Param& manager) {
    return Index(manager.RarityID) - 1;
}

}  // namespace

std::string Rarity(const ManagerEntity::Param& manager) {
    return DATA_TEXT::MANAGER_RARITY.at(RarityIndex(manager));
}

engine::Color RarityColor(const ManagerEntity::Param& manager) {
    return COLOR::COLOR_MANAGER_RARITY.at(RarityIndex(manager));
}

std::string Effect(const ManagerEntity::Param& manager, double boost) {
    // The boost strengthens the skill in both cases. With a boost of 10, a factor of 2 becomes
    // 2.2, and a price factor of 0.8 becomes 0.72, shown as 28 off.
    const double x = manager.ValueX;
    // Below 1 the factor is on a price, and reads as the share taken off it.
    const double shown = x < 1 ? (1 - x * (1 - boost / 100)) * 100 : x * (1 + boost / 100);
    return Format(Description(manager), NumberFormatter::MinifyIncomeFactor(shown));
}

std::string SaleEffect(const ManagerEntity::Param& manager) {
    const double x = manager.ValueX;
    // Rounding clears the floating-point remainder: (1 - 0.8) * 100 comes out slightly below 20.
    // Factors from 1 up are passed on as they are.
    return Format(Description(manager), x < 1 ? std::round((1 - x) * 100) : x);
}

}  // namespace vosk::ManagerTexts
