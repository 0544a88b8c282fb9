#pragma once

#include <map>
#include <string>

#include "data/tables/manager_entities.h"
#include "engine/core/color.h"

/// How a manager is described on its card and in the sale.
namespace vosk::ManagerTexts {

std::string Rarity(const ManagerEntity::Param& manager);
engine::Color RarityColor(const ManagerEntity::Param& manager);
/// The skill's strength as the laboratory's `boost` (a percentage) makes it: "-20% Upgrade Cost", "2.2x Mining Speed
/// Boost".
std::string Effect(const ManagerEntity::Param& manager, double boost);
/// The same as the sale states it: rounded, and without the laboratory.
std::string SaleEffect(const ManagerEntity::Param& manager);

/// A percentage of the laboratory's, 0 where it has none.
template <class Key>
double LabPercent(const std::map<Key, double>& percentages, Key key) {
    const auto found = percentages.find(key);
    return found == percentages.end() ? 0 : found->second;
}

}  // namespace vosk::ManagerTexts
