/*
 * Lays out short strings with a block font and checks letter positions, line breaks, shrinking and
 * icons against sums that can be done by hand. One helper fixes the size at 100 and the box around
 * the origin; another reduces a layout to its letters, with a bar at each new line. Blanks leave
 * no letter in a layout, so they are missing from those strings.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/block_font.h"

namespace vosk::engine {
namespace {

// At size 100 a letter is 50 wide, a space 58 and a line 115 high.
TextLayout LayOut(std::string_view text, TextStyle style, Vec2 box) {
    // Replaces any size given by the caller, since the expected numbers depend on it.
    style.size = 100;
    return LayOutText(ParseRichText(text), style, BlockFont(), Rect::Around({}, box));
}

std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // A change of pen height marks a new line, so this suits text of one size.
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += '|';
        lines += static_cast<char>(layout.letters[i].code);
    }
    return lines;
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyWhatCannotFit) {
    // Two words of two letters take 100 + 58 + 100 = 258, so a width of 257 breaks them. At 160 a
    // word of five splits after three letters, 150 wide. A width below one letter still places one
    // a line, and a width of 0 sets no limit.
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {{"aa bb cc", 258, "aabb|cc"}, {"aa bb cc", 257, "aa|bb|cc"}, {"a bbbbb", 160, "a|bbb|bb"},
                 {"aa\nb", 900, "aa|b"},       {"abc", 10, "a|b|c"},          {"aa    bb", 100, "aa|bb"},
                 {"aa bb", 0, "aabb"}};
    for (const auto& c : cases) EXPECT_EQ(Lines(LayOut(c.text, {.wrap = true}, {c.width, 0})), c.lines) << c.text;
    EXPECT_EQ(Lines(LayOut("aa bb", {}, {100, 0})), "aabb");
}

TEST(TextLayout, AlignsEachLineAndCentresTheCapitals) {
    const Vec2 box{400, 400};
    const Vec2 centred = LayOut("ab", {}, box).letters[0].pen;
    EXPECT_NEAR(centred.x, -50, 0.01);
    EXPECT_NEAR(centred.y, -35, 0.01);
    // The outline takes 0.1 of the size, 10, from the right edge: 200 - 10 - 100 = 90.
    EXPECT_NEAR(LayOut("ab", {.outline = 0.1F, .align = TextAlign::Right}, box).letters[0].pen.x, 90, 0.01);

    const TextLayout two = LayOut("a\n<align=center>b", {.align = TextAlign::Left, .valign = TextVAlign::Top}, box);
    // Blanks at the end hang: a centred "ab " stands where "ab" does, and fits where it fits.
    EXPECT_NEAR(LayOut("ab  ", {}, box).letters[0].pen.x, centred.x, 0.01);
    EXPECT_FALSE(LayOut("ab ", {}, {100, 200}).overflows);

    EXPECT_NEAR(two.letters[0].pen.x, -200, 0.01);
    // From the top edge, half a line down to its middle, then 35 to the foot of the capitals.
    EXPECT_NEAR(two.letters[0].pen.y, 200 - 57.5 - 35, 0.01);
    EXPECT_NEAR(two.letters[1].pen.x, -25, 0.01);
    EXPECT_NEAR(two.letters[0].pen.y - two.letters[1].pen.y, 115, 0.01);
}

TEST(TextLayout, ShrinksJustEnoughAndNoFurtherThanAllowed) {
    const TextLayout fitted = LayOut("abcd", {.minSize = 40}, {150, 100});
    EXPECT_NEAR(fitted.scale, 0.75, 0.01);
    EXPECT_FALSE(fitted.overflows);

    const TextLayout tooLong = LayOut("abcd", {.minSize = 40}, {50, 100});
    // Fitting 200 into 50 would need size 25; the limit stops it at 40, where the text is still
    // 160 wide.
    EXPECT_FLOAT_EQ(tooLong.letters[0].size, 40);
    EXPECT_TRUE(tooLong.overflows);

    EXPECT_EQ(LayOut("abcd", {.minSize = 40}, {200, 100}).scale, 1);
    // An empty box asks for no shrinking.
    EXPECT_EQ(LayOut("abcd", {.minSize = 40}, {}).scale, 1);
    // Wrapping could split the word at 150, but it shrinks to stay whole.
    EXPECT_EQ(Lines(LayOut("abcd", {.minSize = 40, .wrap = true}, {150, 900})), "abcd");
}

TEST(TextLayout, DigitsShareOneWidthWhileLettersAreKerned) {
    const auto width = [](const char* text) {
        return MeasureText(ParseRichText(text), {.size = 100}, BlockFont(), 0).x;
    };
    EXPECT_FLOAT_EQ(width("111"), width("808"));
    // Kerning draws the pair 10 closer than its two widths of 50.
    EXPECT_FLOAT_EQ(width("AV"), 90);
    EXPECT_FLOAT_EQ(width("a<size=50>a"), 75);
}

TEST(TextLayout, AnIconIsScaledToTheTextAndCentredOnTheCapitals) {
    Assets assets;
    const Provide<Assets> provided(assets);
    assets.AddSprite({.path = "Sheets/s/wide", .size = {192, 96}});
    const TextLayout layout = LayOut(R"(<sprite="s" name="wide"><sprite="s" name="unknown">a)", {}, {});
    // The unknown name leaves no icon; the count must hold before the first one is read.
    ASSERT_EQ(layout.icons.size(), 1U);
    const Rect box = layout.icons[0].box;
    EXPECT_NEAR(box.Width(), 220, 0.01);
    EXPECT_NEAR(box.Center().y, 0, 0.01);
    EXPECT_NEAR(layout.letters[0].pen.x, box.max.x + 4, 0.01);
}

}  // namespace
}  // namespace vosk::engine
