/*
 * Colours labels by a flag, parses colours with white as the fallback, and asks the input service
 * about the pointer.
 */
#include "data/my_utils.h"

#include "engine/input/input.h"
#include "engine/text/text.h"

namespace vosk::MyUtils {

void SetColorEnable(engine::Text& text, bool enable) {
    text.SetColor(enable ? engine::colors::White : engine::colors::Red);
}

void SetColorBonus(engine::Text& text, bool bonus) {
    text.SetColor(bonus ? engine::colors::Yellow : engine::colors::White);
}

engine::Color GetColorFromHex(std::string_view hex) {
    return engine::Color::Parse(hex).value_or(engine::colors::White);
}

bool IsPointerOverUI() {
    // The null test comes first so that `IsPointerOverUIObject` runs only while an input service
    // is provided.
    return engine::Provide<engine::Input>::Current() != nullptr && IsPointerOverUIObject();
}

bool IsPointerOverUIObject() {
    return engine::Inputs().IsPointerOverUI();
}

}  // namespace vosk::MyUtils
