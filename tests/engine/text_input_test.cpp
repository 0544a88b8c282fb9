/*
 * Feeds typed text, keys and taps to text fields and checks their text, their child nodes and
 * which field takes the keyboard. Each field is a box with a label and a placeholder, held to four
 * letters. Input is followed by drawing or playing before the results are read.
 */
#include "engine/ui/text_input.h"

#include "engine/block_font.h"
#include "engine/draw_stage.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace vosk::engine {
namespace {

class TextInputTest : public DrawStage {
protected:
    TextInput& AddField(Vec2 position) {
        Node& node = AddBox(*canvas, position, {400, 100});
        auto& label = node.AddChild("Label").Add<Text>();
        return node.Add<TextInput>(label, node.AddChild("Placeholder").Add<Text>("Name"), 4);
    }

    void Type(std::string text) {
        Inputs().Type(std::move(text));
        Draw();
    }

    // Declared before its provider, so it is built first and destroyed last.
    BlockFont font;
    Provide<Font> providedFont{font};
};

TEST_F(TextInputTest, EditsWholeLettersUpToItsLengthAndShowsTagsAsTyped) {
    TextInput& field = AddField({});
    Type("<b>\né!");
    // The line break is dropped and the exclamation mark would be a fifth letter. The accented
    // letter counts as one, though it takes two bytes in UTF-8.
    EXPECT_EQ(field.GetText(), "<b>é");
    EXPECT_EQ(field.GetNode().GetInChildren<Text>()->LetterCount(), 4);
    EXPECT_FALSE(field.GetNode().Find("Placeholder")->Get<Text>()->IsEnabled());

    std::string submitted;
    field.Submitted.Add(field, [&] { submitted = field.GetText(); });
    Inputs().PressKey(Key::Backspace);
    Inputs().PressKey(Key::Enter);
    Play(0.25);
    // Backspace took the whole accented letter, and Enter came after it.
    EXPECT_EQ(submitted, "<b>");
}

TEST_F(TextInputTest, TheKeyboardGoesToTheFieldLastShownOrTapped) {
    TextInput& first = AddField({});
    TextInput& second = AddField({0, 300});
    // No field has been tapped yet, so this goes to the second, the last one added.
    Type("a");
    Inputs().PressPointer(first.GetNode().Position());
    Draw();
    Type("b");
    EXPECT_EQ(first.GetText(), "b");
    EXPECT_EQ(second.GetText(), "a");
}

TEST_F(TextInputTest, TheCaretBlinksBeforeTheHintThenAfterTheLetters) {
    TextInput& field = AddField({});
    Draw();
    const Node& caret = *field.GetNode().Find("Caret");
    const Text& hint = *field.GetNode().Find("Placeholder")->Get<Text>();
    ASSERT_TRUE(caret.IsActiveSelf());
    EXPECT_LT(caret.LocalPosition().x, hint.LocalBounds().min.x);

    Type("ab");
    const Text& label = *field.GetNode().Find("Label")->Get<Text>();
    EXPECT_GT(caret.LocalPosition().x, label.EndOfText().x);
}

}  // namespace
}  // namespace vosk::engine
