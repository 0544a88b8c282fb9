#include "services/social/player_name.h"

#include <algorithm>

#include "engine/text/text.h"

namespace vosk {
namespace {

constexpr std::size_t MostBytes = 120;  ///< More than any label holds.

bool IsInsideLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Cuts the text before the UTF-8 letter that holds that byte.
void CutAt(std::string& text, std::size_t position) {
    while (position > 0 && IsInsideLetter(text[position])) --position;
    text.resize(position);
}

}  // namespace

void SetPlayerName(Text& label, std::string name) {
    if (name.size() > MostBytes) CutAt(name, MostBytes);
    std::ranges::replace(name, '\n', ' ');
    label.SetText(name);
    while (label.Overflows() && !name.empty()) {
        CutAt(name, name.size() - 1);
        label.SetText(name + "...");
    }
}

}  // namespace vosk
