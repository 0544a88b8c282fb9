#pragma once

#include <optional>
#include <string_view>

#include "data/enums.h"

namespace vosk {

struct MasterData;

/// The short texts by which a coupon names what it grants: "x2 1h" is a boost item, "2h" an instant-cash item and
/// "25s2" skill points of Sand.
namespace GrantText {

/// The id of the boost or instant-cash item that the text names, if the tables have one.
std::optional<int> ItemID(std::string_view text, const MasterData& tables);

struct SkillPoints {
    int count = 0;  ///< Above 0.
    ContinentType continent{};
};
/// None for a text that names no continent, or a count that is not above 0.
std::optional<SkillPoints> ParseSkillPoints(std::string_view text);

}  // namespace GrantText

}  // namespace vosk
