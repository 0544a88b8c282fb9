#pragma once

#include "data/enums.h"

// What the game and its server must agree on, besides the forms (docs/online.md).

namespace vosk {

/// The request header in which a player proves that an account is theirs. The id alone would not do: friends know it.
inline constexpr const char* PlayerProofHeader = "X-Player-Proof";

/// A coupon's "itemValue" names a thing for these kinds, and is an amount for the others.
constexpr bool CouponValueIsText(ItemType type) {
    return type == ItemType::IncomeFactor || type == ItemType::AddSkillPoint || type == ItemType::AddIAPPackage;
}

}  // namespace vosk
