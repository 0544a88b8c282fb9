/*
 * Writes numbers as text by way of their decimal digits, and fills numbered places in a template.
 * A finite number becomes a `Decimal`, which rounds on its digit string and then prints in plain
 * or scientific form, while NaN and the infinities are turned aside before that. The functions at
 * the end differ in how many digits they keep and which form they ask for.
 */
#include "data/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vosk {
namespace {

constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
constexpr int SmallestPlainExponent = -4;

/// A finite number as decimal digits. Rounding these, and not the binary value, makes 1.005 a true half.
class Decimal {
public:
    // `precision` must be at least 2: for a single digit fmt writes no point, and the digits would
    // not start at index 2. The exponent is read after fmt has rounded, so 9.9999999 at 7 digits
    // becomes "1" with exponent 1.
    Decimal(double number, int precision) : negative_(number < 0) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), precision - 1);  // "d.ddde+XX"
        const std::size_t mark = text.find('e');
        digits_ = text[0] + text.substr(2, mark - 2);
        exponent_ = std::stoi(text.substr(mark + 1));
        Trim();
    }

    int Exponent() const { return exponent_; }

    // 1.005 to 2 places has the digits "1005" and exponent 0, so 3 are kept, the next is '5', and
    // "100" becomes "101". When `kept` is 0 the first digit still decides: 0.5 to 0 places gives
    // 1.
    void RoundTo(int places) {
        const int kept = exponent_ + 1 + places;
        if (kept >= std::ssize(digits_)) return;
        const bool up = kept >= 0 && digits_[kept] >= '5';
        digits_.resize(std::max(kept, 0));
        if (up) Increment();
        Trim();
    }

    std::string Plain(int leastPlaces = 0) const {
        if (digits_.empty() && leastPlaces == 0) return "0";
        // Zero gets no sign, so -0.004 to two fixed places reads "0.00".
        std::string text = negative_ && !digits_.empty() ? "-" : "";
        const int places = std::max(leastPlaces, static_cast<int>(digits_.size()) - 1 - exponent_);
        // Positions outside the digits print as '0': 0.05 is "5" with exponent -2 and gets zeros
        // in front, 1200 is "12" with exponent 3 and gets them behind.
        for (int power = std::max(exponent_, 0); power >= -places; --power) {
            if (power == -1) text += '.';
            const int position = exponent_ - power;
            text += position >= 0 && position < std::ssize(digits_) ? digits_[position] : '0';
        }
        return text;
    }

    std::string Scientific() const {
        Decimal mantissa = *this;
        mantissa.exponent_ = 0;
        return fmt::format("{}E{:+03}", mantissa.Plain(), exponent_);
    }

private:
    void Increment() {
        while (!digits_.empty() && digits_.back() == '9') digits_.pop_back();
        // The kept digits were all nines, or none were kept, so the carry becomes a new leading 1:
        // 9.99 to one place turns into "1" with exponent 1.
        if (digits_.empty()) {
            digits_ += '1';
            ++exponent_;
        } else {
            ++digits_.back();
        }
    }

    void Trim() {
        digits_.erase(digits_.find_last_not_of('0') + 1);
        if (digits_.empty()) exponent_ = 0;
    }

    bool negative_;
    std::string digits_;  ///< Without trailing zeros; empty for zero.
    int exponent_;        ///< The power of ten of the first digit.
};

const char* NotFinite(double number) {
    if (std::isnan(number)) return "NaN";
    return number > 0 ? "Infinity" : "-Infinity";
}

std::string General(double number, int precision) {
    if (!std::isfinite(number)) return NotFinite(number);
    const Decimal decimal(number, precision);
    const bool plain = decimal.Exponent() >= SmallestPlainExponent && decimal.Exponent() < precision;
    return plain ? decimal.Plain() : decimal.Scientific();
}

std::string Rounded(double number, int leastPlaces, int mostPlaces) {
    if (!std::isfinite(number)) return NotFinite(number);
    Decimal decimal(number, DoubleDigits);
    decimal.RoundTo(mostPlaces);
    return decimal.Plain(leastPlaces);
}

}  // namespace

std::string FormatGeneral(double number) {
    return General(number, DoubleDigits);
}

std::string ToText(float number) {
    return General(number, FloatDigits);
}

std::string FormatDecimals(double number, int places) {
    return Rounded(number, 0, places);
}

std::string FormatFixed(double number, int places) {
    return Rounded(number, places, places);
}

std::string FillPlaces(std::string_view text, std::span<const std::string> values) {
    std::string result;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t place = 0;
            const auto [close, error] = std::from_chars(at + 1, end, place);
            // The text may stop right after the number, so `close` is compared with `end` before
            // it is read. Inserted values are not scanned again, so braces inside them survive.
            if (error == std::errc{} && close != end && *close == '}' && place < values.size()) {
                result += values[place];
                at = close;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

}  // namespace vosk
