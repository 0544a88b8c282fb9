#pragma once

#include "engine/text/font.h"

namespace vosk::engine {

/// A face of solid blocks half a size wide; only "1" is narrower, and only "AV" is kerned.
class BlockFont : public Font {
public:
    mutable int measured = 0;  ///< Letters asked about.
    mutable int rendered = 0;  ///< Letters cut.

    Metrics GetMetrics() const override { return {.ascent = 1, .descent = 0.25F, .capHeight = 0.7F}; }
    float Advance(char32_t letter) const override {
        ++measured;
        return letter == U'1' ? 0.3F : 0.5F;
    }
    float Kerning(char32_t first, char32_t second) const override {
        return first == U'A' && second == U'V' ? -0.1F : 0;
    }
    Bitmap Render(char32_t, int size) const override {
        ++rendered;
        Bitmap bitmap{size / 2, size * 7 / 10, 0, size * 7 / 10};
        bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 255);
        return bitmap;
    }
};

}  // namespace vosk::engine
