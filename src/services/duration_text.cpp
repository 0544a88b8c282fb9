#include "services/duration_text.h"

#include "data/constants/time.h"
#include "data/text/number_formatter.h"

namespace vosk {

std::string DurationText(std::int64_t seconds) {
    // Of two parts the smaller is rounded, so that a boost of 14399 s reads "4h" and not "3h 59m".
    const std::int64_t step = seconds >= TIME::DAY ? TIME::HOUR : seconds >= TIME::HOUR ? TIME::MINUTE : 1;
    return NumberFormatter::FormatTimeString((seconds + step / 2) / step * step);
}

}  // namespace vosk
