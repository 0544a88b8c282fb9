/*
 * Reads named curves from CSV text and evaluates them at and between their knots. Parsing turns
 * away a curve that is empty, out of order or not above 0, and the evaluators rely on that when
 * they bisect the knots and take logarithms. The interpolating ones share one routine and differ
 * in the axes they pass.
 */
#include "tables/curves.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/tables/csv_reader.h"

namespace vosk::tables {
namespace {

double Linear(double value) {
    return value;
}

double Logarithmic(double value) {
    return std::log(value);
}

/// "at:value", or a bare value. Both are above 0.
std::optional<Curve::Knot> ParseKnot(std::string_view text) {
    // A bare value keeps this place of 1, so "7" is the knot 1:7 and a second bare value in the
    // same curve breaks the rising order.
    Curve::Knot knot{1, 0};
    const char* const end = text.data() + text.size();
    std::from_chars_result result = std::from_chars(text.data(), end, knot.value);
    if (result.ptr != end && *result.ptr == ':') {
        knot.at = knot.value;
        result = std::from_chars(result.ptr + 1, end, knot.value);
    }
    // The negated test also turns away NaN, which compares false with everything, and ":5", whose
    // place ends up as 0.
    if (result.ec != std::errc{} || result.ptr != end || !(knot.at > 0 && knot.value > 0)) return std::nullopt;
    return knot;
}

}  // namespace

double Curve::Stepped(double x) const {
    const auto above = std::ranges::upper_bound(knots_, x, {}, &Knot::at);
    // A knot counts from its own place on: with 1:2 and 10:3, 9 gives 2 and 10 gives 3.
    return (above == knots_.begin() ? above : above - 1)->value;
}

double Curve::Straight(double x) const {
    return Interpolate(x, Linear, Linear);
}

double Curve::Geometric(double x) const {
    return std::exp(Interpolate(x, Linear, Logarithmic));
}

double Curve::PowerLaw(double x) const {
    return std::exp(Interpolate(x, Logarithmic, Logarithmic));
}

double Curve::Interpolate(double x, Axis xAxis, Axis yAxis) const {
    const auto above = std::ranges::upper_bound(knots_, x, {}, &Knot::at);
    // Outside the knots `x` never reaches its axis, so no logarithm is taken of an `x` of 0 or
    // less.
    if (above == knots_.begin() || above == knots_.end()) return yAxis(Stepped(x));
    const Knot& below = above[-1];
    // For `PowerLaw` through 1:10 and 100:1000, an `x` of 10 has a share of 0.5 and comes out as
    // 100.
    const double share = (xAxis(x) - xAxis(below.at)) / (xAxis(above->at) - xAxis(below.at));
    return std::lerp(yAxis(below.value), yAxis(above->value), share);
}

Curves::Curves(const std::string& fileName, std::string_view text) : fileName_(fileName) {
    CsvReader csv(fileName, text);
    csv.ExpectHeader("Curve,Values");
    while (csv.NextRow()) {
        std::string name;
        std::vector<std::string> words;
        csv.Read(name, words);

        std::vector<Curve::Knot> knots;
        for (const std::string& word : words) {
            const std::optional<Curve::Knot> knot = ParseKnot(word);
            if (!knot || (!knots.empty() && knot->at <= knots.back().at))
                csv.Fail(2, "\"" + word + "\" is not a knot in rising order");
            knots.push_back(*knot);
        }
        if (knots.empty()) csv.Fail(2, "the curve has no value");
        if (!curves_.try_emplace(name, std::move(knots)).second) csv.Fail(1, "the curve is repeated");
    }
}

const Curve& Curves::Get(const std::string& name) const {
    const auto found = curves_.find(name);
    if (found == curves_.end()) throw TableError(fileName_ + ": there is no curve " + name);
    return found->second;
}

}  // namespace vosk::tables
