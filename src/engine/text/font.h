#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace vosk::engine {

/// The game's typeface, with fallbacks for the letters it lacks. The platform provides it.
class Font {
public:
    /// Lengths as shares of the font size.
    struct Metrics {
        float ascent = 0;
        float descent = 0;  ///< Positive, below the baseline.
        float capHeight = 0;
    };

    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;                        ///< From the pen to the bitmap's left edge.
        int top = 0;                         ///< From the baseline up to its top edge.
        std::vector<std::uint8_t> coverage;  ///< Rows from the top.
    };

    virtual ~Font() = default;

    virtual Metrics GetMetrics() const = 0;
    /// As shares of the font size.
    virtual float Advance(char32_t letter) const = 0;
    virtual float Kerning(char32_t first, char32_t second) const = 0;
    /// The letter at `size` pixels.
    virtual Bitmap Render(char32_t letter, int size) const = 0;
};

}  // namespace vosk::engine
