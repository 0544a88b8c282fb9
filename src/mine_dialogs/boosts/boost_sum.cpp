/*
 * Writes the running boosts as lines of a calculation, spread over three strings. Each boost adds
 * one line to all three, even if it is blank there, because the columns align only by their line
 * breaks.
 */
#include "mine_dialogs/boosts/boost_sum.h"

#include "data/constants/data_resources.h"
#include "data/text/format.h"
#include "data/text/number_formatter.h"

namespace vosk {
namespace {

// Whole seconds only: the fraction is cut off, so 59.9 seconds show as 59.
std::string Duration(engine::Ticks ticks) {
    return NumberFormatter::FormatTimeString(static_cast<std::int64_t>(ticks / engine::TicksPerSecond));
}

}  // namespace

BoostSum BoostSum::Of(const Figures& figures) {
    BoostSum sum;
    if (!figures.HaveBoost) return sum;
    const bool permanent = figures.PermanentFactor > 1;
    const bool ad = figures.AdRemainTime > 0;
    // Every item counts singly here, so two items alone already call for a result line.
    const auto count = figures.Items.size() + (permanent ? 1 : 0) + (ad ? 1 : 0);
    const bool several = count >= 2;
    const bool severalItems = figures.Items.size() >= 2;

    for (const auto& [factor, remaining] : figures.Items) {
        sum.Middle += ToText(factor) + "x Income Boost\n";
        sum.Right += Duration(remaining) + "\n";
        sum.Left += std::string(severalItems ? "+" : "") + "\n";
    }
    // A blank line sets the added items apart from the factors that multiply their sum.
    if (severalItems) {
        sum.Left += "\n";
        sum.Middle += "\n";
        sum.Right += "\n";
    }
    if (permanent) {
        sum.Middle += "2x Infinity Boost\n";
        sum.Right += std::string(DATA_RESOURCES::TEXT_SPRITE::INFINITY_SIGN) + "\n";
        sum.Left += std::string(several ? "x" : "") + "\n";
    }
    if (ad) {
        sum.Middle += NumberFormatter::MinifyIncomeFactor(figures.OneAdFactor) + "x Ad Watched\n";
        sum.Right += Duration(figures.AdRemainTime) + "\n";
        sum.Left += std::string(several ? "x" : "") + "\n";
    }
    // Items of 2 and 3 give an ItemFactor of 5, and an ad factor of 2 makes that 10x. Right gets
    // no line here, as a result has no time left.
    if (several) {
        sum.Left += "=\n";
        sum.Middle +=
            NumberFormatter::MinifyIncomeFactor(figures.AdFactor * figures.ItemFactor * figures.PermanentFactor) +
            "x Income";
    }
    return sum;
}

}  // namespace vosk
