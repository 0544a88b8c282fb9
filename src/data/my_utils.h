#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace vosk::engine {
class Text;
}

/// Small helpers for labels and the pointer.
namespace vosk::MyUtils {

/// White for a price that can be paid, else red.
void SetColorEnable(engine::Text& text, bool enable);
/// Yellow for a value with a bonus, else white.
void SetColorBonus(engine::Text& text, bool bonus);
/// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
engine::Color GetColorFromHex(std::string_view hex);

/// False also while there is no input at all.
bool IsPointerOverUI();
bool IsPointerOverUIObject();

}  // namespace vosk::MyUtils
