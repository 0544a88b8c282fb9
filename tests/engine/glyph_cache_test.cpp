#include "engine/text/glyph_cache.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/block_font.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/text/letter_stock.h"

namespace vosk::engine {
namespace {

TEST(GlyphCacheTest, KeptLettersOutliveATrimAndTheRestAreCutAgain) {
    BlockFont font;
    const Provide<Font> provided{font};
    GlyphCache cache;
    const GlyphCache::Glyph kept = cache.Find(U'A', 100, 0);
    cache.KeepAll();
    // Some two hundred of these fill a page.
    for (char32_t code = 0x1000; code < 0x1000 + 500; ++code) cache.Find(code, 100, 0);
    const int cut = font.rendered;

    cache.Trim(1);
    const GlyphCache::Glyph& again = cache.Find(U'A', 100, 0);
    EXPECT_EQ(again.texture, kept.texture);
    EXPECT_EQ(again.uv, kept.uv);
    EXPECT_EQ(font.rendered, cut);
    // What filled the rest of the kept page stays with it; what went onto the pages after it does not.
    cache.Find(0x1000, 100, 0);
    EXPECT_EQ(font.rendered, cut);
    cache.Find(0x1000 + 499, 100, 0);
    EXPECT_EQ(font.rendered, cut + 1);
}

TEST(GlyphCacheTest, TheEngineCutsOrderedLettersAFewEachFrame) {
    BlockFont font;
    const Provide<Font> provided{font};
    Engine engine;
    constexpr std::array Sizes{40.0F};
    constexpr std::array Looks{0.0F, 0.1F};
    // Each outline is cut from the letter itself, which is kept too.
    Use<LetterStock>().Add(U"abcdefghijklmnopqrst", Sizes, Looks);
    engine.Frame(0.016);
    EXPECT_LE(font.rendered, 24);
    // A frame also stops after a few milliseconds, which a busy machine may take for a single letter.
    for (int frame = 0; frame < 40 && !Use<LetterStock>().IsEmpty(); ++frame) engine.Frame(0.016);
    EXPECT_TRUE(Use<LetterStock>().IsEmpty());
    EXPECT_EQ(font.rendered, 40);
}

}  // namespace
}  // namespace vosk::engine
