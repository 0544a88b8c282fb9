#include "services/duration_text.h"

#include "data/text/number_formatter.h"

namespace vosk {

std::string DurationText(std::int64_t seconds) {
    std::string text = NumberFormatter::FormatTimeString(seconds);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace vosk
