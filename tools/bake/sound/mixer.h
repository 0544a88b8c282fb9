#pragma once

#include "bake/sound/clip.h"
#include "bake/sound/score.h"

namespace vosk::bake {

inline constexpr float PeakLimit = 0.8F;  ///< Leaves room for an effect over the music.
/// An effect is as loud as its loudest stretch of this many samples; a tune is measured whole.
inline constexpr std::size_t EffectWindow = SamplesIn(0.1);

/// Plays `score` at the loudness it asks for. Throws `std::runtime_error` when that is silent or passes `PeakLimit`.
Clip Mix(const Score& score);

}  // namespace vosk::bake
