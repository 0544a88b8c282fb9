/*
 * Edits one line of text for the field held in `focus`, which all fields share, so that only one
 * reads the keys. Typing, pasting and deleting all go through SetText, which keeps text_, the
 * label and the placeholder in step and relights the caret. Update first settles who has the
 * keyboard, then applies the frame's keys and places the caret.
 */
#include "engine/ui/text_input.h"

#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/time/frame_time.h"
#include "engine/ui/image.h"

namespace vosk::engine {
namespace {

constexpr float BlinkSeconds = 1;    ///< Lit for the first half.
constexpr Vec2 CaretSize{0.08F, 1};  ///< In font sizes.

/// The one that has the keyboard.
Ref<TextInput> focus;

}  // namespace

TextInput::TextInput(Text& label, Text& placeholder, int maxLength)
    : label_(label), placeholder_(placeholder), maxLength_(maxLength) {
    TextStyle style = label.Style();
    style.rich = false;
    label.SetStyle(style);
    SetText({});
}

void TextInput::SetText(const std::string& text) {
    std::u32string letters = DecodeUtf8(text);
    // Control characters go before the cut, so they use up none of the length: with a limit of 3,
    // "a", a tab and "bcd" give "abc". Cutting the decoded letters cannot split a UTF-8 sequence.
    std::erase_if(letters, IsControl);
    text_ = EncodeUtf8(letters.substr(0, maxLength_));
    label_.SetText(text_);
    placeholder_.SetEnabled(text_.empty());
    blinkTime_ = 0;
}

void TextInput::OnPointerDown(const PointerEvent&) {
    TakeKeyboard();
}

void TextInput::Awake() {
    caret_ = &label_.GetNode().AddChild("Caret", false).Add<Image>();
    caret_->SetSolid(true);
}

void TextInput::OnEnable() {
    TakeKeyboard();
}

void TextInput::Update() {
    // When the holder is gone or inactive, the first field to update takes over.
    if (!focus || !focus->IsActiveAndEnabled()) TakeKeyboard();
    if (focus != this) return ShowCaret(false);

    const Input& input = Inputs();
    if (input.KeyWentDown(Key::Backspace) && !text_.empty()) {
        std::u32string letters = DecodeUtf8(text_);
        letters.pop_back();
        SetText(EncodeUtf8(letters));
    }
    if (!input.TypedText().empty()) SetText(text_ + input.TypedText());
    if (input.KeyWentDown(Key::Paste)) SetText(text_ + Use<Device>().Clipboard());
    blinkTime_ += Time().delta;
    ShowCaret(true);
    // Comes last, so that listeners find the letters typed or pasted in this same frame.
    if (input.KeyWentDown(Key::Enter)) Submitted.Invoke();
}

void TextInput::TakeKeyboard() {
    focus = this;
    blinkTime_ = 0;
}

void TextInput::ShowCaret(bool focused) {
    Node& caret = caret_->GetNode();
    // At 1.3 s the remainder is 0.3 and the caret is lit; at 0.7 s it is dark.
    caret.SetActive(focused && std::fmod(blinkTime_, BlinkSeconds) < BlinkSeconds / 2);
    if (!caret.IsActiveSelf()) return;
    const Vec2 size = CaretSize * label_.Style().size;
    caret.SetSize(size);
    Vec2 place = label_.EndOfText() + Vec2{size.x, 0};
    // An empty field blinks just before its hint, which lies over the label, rather than in the hint's middle.
    if (text_.empty() && !placeholder_.GetText().empty()) place.x = placeholder_.LocalBounds().min.x - size.x * 2;
    caret.SetLocalPosition(place);
    caret_->SetColor(label_.GetColor());
}

}  // namespace vosk::engine
