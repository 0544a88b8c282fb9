/*
 * Checks DurationText against a table of second counts and the exact texts expected for them.
 */
#include "services/duration_text.h"

#include <gtest/gtest.h>

namespace vosk {
namespace {

TEST(DurationText, ReadsTwoPartsAndRoundsTheSmaller) {
    // 5430 seconds are 1h 30m 30s, and the half minute rounds up to 31m; 14399 carries through to
    // "4h ".
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0s"},      {45, "45s "},        {90, "1m 30s "},    {3599, "59m 59s "},
        {3600, "1h "},  {14399, "4h "},      {14369, "3h 59m "}, {5430, "1h 31m "},
        {86399, "1d "}, {129599, "1d 12h "}, {115199, "1d 8h "}, {2592000, "30d "},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DurationText(seconds), text) << seconds;
}

}  // namespace
}  // namespace vosk
