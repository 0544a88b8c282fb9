#pragma once

#include <vector>

#include "shell/prelude.h"

namespace vosk {

class CoinController;

/// The amounts that travel over one stretch of the mine, such as the carts' loads and the deliveries rising from them,
/// never lie on each other: where two would, the one in front reads and the one behind waits out of sight until it
/// stands clear again, and then shows up gently. Run each frame with the amounts in order of precedence, the foremost
/// first. `fixed` ones, such as a rising delivery that fades by itself, only keep the others off; the rest are shown or
/// hidden.
void KeepAmountsApart(const std::vector<const CoinController*>& fixed, const std::vector<CoinController*>& amounts);

/// Whether two amounts are near enough to be kept apart.
bool AmountsMeet(const CoinController& one, const CoinController& other);

}  // namespace vosk
