#pragma once

#include "engine/text/font.h"

namespace vosk::engine {

/// `letter` grown by `radius` pixels on all sides with round joins, and filled: a pixel at distance d from an inked one
/// of coverage c gets c + (radius - d) whole pixels' worth of coverage, the most that any inked pixel lends it. Unlike
/// a stroked path this leaves no pinholes where a thick line folds over itself in a small counter, and it costs a few
/// steps a pixel whatever the radius.
Font::Bitmap Outline(const Font::Bitmap& letter, int radius);

}  // namespace vosk::engine
