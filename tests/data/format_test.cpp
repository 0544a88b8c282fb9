// Amounts and durations as the player reads them.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "data/text/format.h"
#include "data/text/number_formatter.h"

namespace vosk {
namespace {

using namespace NumberFormatter;

// Suffixes run on from aa at 1e15 to ab at 1e18 and ba at 1e93. The last is cz at 1e246, so 1e250
// grows in front of it to 10000cz. Negative amounts are not shortened.
TEST(NumberFormat, AmountsKeepThreeDigitsAndASuffixPerThousand) {
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {1230, "1.23K"}, {1'000'000, "1M"},    {2.45e36, "2.45ah"},
        {999, "999"},    {12.3, "12.3"},       {-1500, "-1500"},
        {0, "0"},        {999.5, "1K"},        {0.5, "0.5"},
        {-3, "-3"},      {1e250, "10000cz"},   {999'999.9, "1M"},
        {57, "57"},      {1.005e3, "1K"},      {4.567e15, "4.57aa"},
        {1e18, "1ab"},   {0.012345, "0.0123"}, {1.5e93, "1.5ba"},
    };
    for (const auto& test : cases) EXPECT_EQ(MinifyFormat(test.amount), test.text) << test.amount;

    // Minify and MinifyFormat part ways on a tie: 1005 is 1.01K here, but 1K in the table above.
    EXPECT_EQ(Minify(1234.5678), "1.23K");
    EXPECT_EQ(Minify(1005), "1.01K");  // Half away from zero, on the decimal digits.
    EXPECT_EQ(Minify(std::nan("")), "NaN");
}

TEST(NumberFormat, RoundingKeepsSignificantDigitsWithTiesToEven) {
    EXPECT_EQ(Round(4.567, 3), 4.57);
    EXPECT_EQ(Round(987.6, 3), 988);
    // A negative number comes back as it is, without rounding.
    EXPECT_EQ(Round(-5.5555, 3), -5.5555);
    EXPECT_EQ(FormatGeneral(Round(57, 3)), "57");
    // 0.125 is exact in binary, so this is a real tie, and the even digit 2 wins over 3.
    EXPECT_EQ(Round(0.125, 2), 0.12);
}

TEST(NumberFormat, TheGeneralFormatHasFifteenDigits) {
    // The sum is slightly more than 0.3; the difference lies beyond the fifteenth digit and
    // disappears.
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatGeneral(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_EQ(FormatGeneral(0.00001), "1E-05");
    EXPECT_EQ(FormatGeneral(0.0001), "0.0001");
    EXPECT_EQ(FormatGeneral(-2.5), "-2.5");
}

TEST(NumberFormat, IncomeFactorsHaveOneDecimalRoundedHalfAwayFromZero) {
    const struct {
        double factor;
        const char* text;
    } cases[] = {{2, "2"}, {2.5, "2.5"}, {1.25, "1.3"}, {1.35, "1.4"}, {0.05, "0.1"}, {1.04, "1"}, {12.96, "13"}};
    for (const auto& test : cases) EXPECT_EQ(MinifyIncomeFactor(test.factor), test.text) << test.factor;
    EXPECT_EQ(FormatFixed(2, 2), "2.00");
    // The double nearest to 2.675 lies just below it, so 2.68 needs rounding on the decimal
    // digits, not on the binary value.
    EXPECT_EQ(FormatDecimals(2.675, 2), "2.68");
}

// Parts that are zero are skipped and do not use up one of the two places: a day and 5 seconds
// gives 1d 5s. Zero and negative times give 0s, without the blank.
TEST(NumberFormat, TimesShowTheirTwoLargestPartsEachFollowedByABlank) {
    constexpr std::int64_t Day = 86'400;
    const struct {
        std::int64_t seconds;
        bool full;
        const char* text;
    } cases[] = {
        {3725, false, "1h 2m "},    {Day + 3661, false, "1d 1h "},
        {Day + 5, false, "1d 5s "}, {59, false, "59s "},
        {0, false, "0s"},           {-40, false, "0s"},
        {3600, false, "1h "},       {Day + 3661, true, "1d 1h 1m 1s "},
        {2'592'000, false, "30d "},
    };
    for (const auto& test : cases) EXPECT_EQ(FormatTimeString(test.seconds, test.full), test.text) << test.seconds;
    EXPECT_EQ(FormatTimeString(61.9), FormatTimeString(std::int64_t{61}));
    // This value does not fit a 64-bit integer, and converting it would be undefined, so it must
    // be settled while still a double.
    EXPECT_EQ(FormatTimeString(-1e300), "0s");
}

/// A decimal comma and grouped thousands, as many players' devices have.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One byte of value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, TextsDoNotDependOnTheLocale) {
    const auto texts = [] {
        return MinifyFormat(1234) + " " + MinifyIncomeFactor(2.5) + " " + FormatGeneral(0.25) + " " +
               FormatGeneral(1234567) + " " + FormatTimeString(std::int64_t{3725});
    };
    const std::string expected = "1.23K 2.5 0.25 1234567 1h 2m ";
    ASSERT_EQ(texts(), expected);

    // The new locale owns the facet and deletes it. Only the C++ locale changes here; the loop
    // below changes the C one.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    EXPECT_EQ(texts(), expected);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // A null result means that the system lacks this locale, and the name is passed over.
        if (std::setlocale(LC_ALL, name)) {
            EXPECT_EQ(texts(), expected) << name;
        }
    }
    // Both settings hold for the whole process, so later tests would inherit them. The checks
    // since the change are EXPECT because a failed ASSERT would return before this point.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}

TEST(Format, PlacesAreFilledByNumber) {
    EXPECT_EQ(Format("Mine Shaft {0} Level {1}", 3, 25), "Mine Shaft 3 Level 25");
    EXPECT_EQ(Format("x{1} income in the {0} for an addition {2}!", "Sand", 2.5, "4h "),
              "x2.5 income in the Sand for an addition 4h !");
    // A number without an argument, a name in braces and a lone brace stay in the text as written.
    EXPECT_EQ(Format("{0}% {3} {x} {", 10), "10% {3} {x} {");
}

}  // namespace
}  // namespace vosk
