/*
 * Feeds markup to ParseRichText and checks the letters that come back, with their colour, size,
 * weight, alignment and icon. It covers nested and unclosed tags, malformed tags that stay as
 * text, and broken UTF-8.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace vosk::engine {
namespace {

// Encodes the parsed letters back to UTF-8: tags that were understood vanish, and what was taken
// as text remains.
std::string Shown(std::string_view text, bool tags = true) {
    std::u32string codes;
    for (const RichLetter& letter : ParseRichText(text, tags)) codes += letter.code;
    return EncodeUtf8(codes);
}

TEST(RichText, TagsNestAndNeedNoClosing) {
    const auto letters = ParseRichText(
        R"(a<color=red>b<color="yellow"><size=30>c</color><b>d</b></size></color></color>e<align=center><color=#10203040>f)");
    ASSERT_EQ(letters.size(), 6U);
    const std::optional<Color> red = ParseRichText("<color=red>x")[0].color;
    const std::optional<Color> yellow = ParseRichText("<color=yellow>x")[0].color;
    ASSERT_NE(red, yellow);
    // Closing yellow brings red back for d, while size 30 runs on, so tags of different kinds may
    // close out of order. The third colour close has no open tag to match and adds no letter.
    const std::optional<Color> expected[] = {{}, red, yellow, red, {}, Color::Parse("#10203040")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(letters[i].color, expected[i]) << i;
        EXPECT_EQ(letters[i].size == 30, i == 2 || i == 3) << i;
        EXPECT_EQ(letters[i].bold, i == 3) << i;
        EXPECT_EQ(letters[i].align.has_value(), i == 5) << i;
    }
}

TEST(RichText, AnIconIsOneLetter) {
    const auto letters = ParseRichText(R"(<sprite="resource" name="coin">5)");
    ASSERT_EQ(letters.size(), 2U);
    EXPECT_EQ(letters[0].icon, "Sheets/resource/coin");
}

TEST(RichText, MalformedTagsAreShownAsText) {
    for (const char* text : {"<", "a < b > c", "<>", "<color=red", "<color=>", "<color=#12>", "<color=\">", "<i>",
                             "<color=mauve>", "<size=-3>", "<size=nan>", "<size=1e9>", "<size=3x>", "<align=top>",
                             "<sprite=\"a\">", "<sprite=\"\" name=\"x\">", "<sprite=\"a\" name=\"x>"}) {
        EXPECT_EQ(Shown(text), text);
    }
    EXPECT_EQ(Shown("<<b>x"), "<x");
    EXPECT_EQ(Shown("<b>x</b>", false), "<b>x</b>");
}

TEST(RichText, BrokenUtf8SwallowsNothingAfterIt) {
    EXPECT_EQ(Shown("é€😀"), "é€😀");
    for (const std::string broken : {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        // A broken sequence of any of these lengths becomes a single U+FFFD, and the x after it
        // survives.
        EXPECT_EQ(Shown(broken + "x"), "\uFFFDx");
        EXPECT_EQ(Shown(broken), "\uFFFD");
    }
}

}  // namespace
}  // namespace vosk::engine
