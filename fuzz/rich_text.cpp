// Any label text is shown: a malformed tag stays as letters. Without tags, or without any '<', the letters are those
// of the text, read as UTF-8.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto plain = vosk::engine::ParseRichText(text, false);
    const auto rich = vosk::engine::ParseRichText(text, true);
    if (rich.size() > plain.size()) std::abort();  // Tags only ever take letters away.
    if (text.find('<') == std::string_view::npos) {
        if (rich.size() != plain.size()) std::abort();
        for (std::size_t i = 0; i < rich.size(); ++i) {
            if (rich[i].code != plain[i].code || !rich[i].icon.empty()) std::abort();
        }
    }
    return 0;
}
