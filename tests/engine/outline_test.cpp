#include "engine/text/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vosk::engine {
namespace {

constexpr int Radius = 5;

/// A soft-edged ring with a counter narrower than the outline, and a bar that meets it in a sharp inner corner.
Font::Bitmap Letter() {
    Font::Bitmap letter{.width = 24, .height = 16, .left = 2, .top = 12};
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            const float ring = std::abs(std::hypot(static_cast<float>(x) - 7.3F, static_cast<float>(y) - 7.6F) - 4.5F);
            const float bar = y >= 12 ? std::abs(static_cast<float>(y) - 13.7F) - 1.2F : 99;
            const float inside = std::clamp(2.0F - std::min(ring, bar), 0.0F, 1.0F);
            letter.coverage.push_back(static_cast<std::uint8_t>(std::lround(inside * 255)));
        }
    }
    return letter;
}

/// Each pixel takes c + radius - d pixels' worth of coverage from the inked pixel that lends it most.
std::uint8_t Exact(const Font::Bitmap& letter, int x, int y) {
    float most = 0;
    for (int ly = 0; ly < letter.height; ++ly) {
        for (int lx = 0; lx < letter.width; ++lx) {
            const int coverage = letter.coverage[ly * letter.width + lx];
            if (coverage == 0) continue;
            const float distance = std::hypot(static_cast<float>(x - lx - Radius), static_cast<float>(y - ly - Radius));
            most = std::max(most, static_cast<float>(coverage) + 255 * (Radius - distance));
        }
    }
    return static_cast<std::uint8_t>(std::min(most, 255.0F));
}

TEST(Outline, GrowsEvenlyWithRoundJoinsAndFillsTheCounter) {
    const Font::Bitmap letter = Letter();
    const Font::Bitmap grown = Outline(letter, Radius);
    ASSERT_EQ(grown.width, letter.width + 2 * Radius);
    ASSERT_EQ(grown.height, letter.height + 2 * Radius);
    EXPECT_EQ(grown.left, letter.left - Radius);
    EXPECT_EQ(grown.top, letter.top + Radius);

    int worst = 0;
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            const int difference = std::abs(grown.coverage[y * grown.width + x] - Exact(letter, x, y));
            worst = std::max(worst, difference);
        }
    }
    EXPECT_LE(worst, 8);
    // No pinhole is left in the counter.
    EXPECT_EQ(grown.coverage[(7 + Radius) * grown.width + 7 + Radius], 255);
}

}  // namespace
}  // namespace vosk::engine
