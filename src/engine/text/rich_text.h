#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace vosk::engine {

/// A letter or an inline icon, with what the tags around it say.
struct RichLetter {
    static constexpr char32_t Icon = U'\uFFFC';

    char32_t code = 0;
    std::string icon;  ///< The resource path of an icon; empty for a letter.
    std::optional<Color> color;
    std::optional<float> size;  ///< Design pixels.
    std::optional<TextAlign> align;
    bool bold = false;
};

/// Reads UTF-8 and, if `tags` is set, the tags that `Text` lists. Any input is valid: a malformed tag stays as letters,
/// and a closing tag with nothing to close does nothing.
std::vector<RichLetter> ParseRichText(std::string_view text, bool tags = true);

}  // namespace vosk::engine
