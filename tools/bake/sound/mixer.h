#pragma once

#include "bake/sound/clip.h"
#include "bake/sound/score.h"

namespace vosk::bake {

/// -1 dB. The game's own mixer keeps the sum of the tune and the effects below it too.
inline constexpr float PeakLimit = 0.89F;
/// An effect is as loud as its loudest stretch of this many samples; a tune is measured whole.
inline constexpr std::size_t EffectWindow = SamplesIn(0.1);

/// Plays `score` at the loudness it asks for, an effect with its sharpest peaks held down to `PeakLimit`. Throws
/// `std::runtime_error` when that is silent, or when a tune passes `PeakLimit` or an effect would need to be held down
/// far.
Clip Mix(const Score& score);

}  // namespace vosk::bake
