/*
 * Reads the short grant texts into item ids and skill points. ItemID takes a text with a blank for
 * a boost item, a multiple followed by a duration, and any other for an instant-cash item named by
 * its duration. Durations are not parsed: each candidate from the code or the tables is formatted
 * and compared with the text, so the spelling must match the formatter's. ParseSkillPoints looks
 * for the continent's mark and reads the count in front of it. A text that matches nothing gives
 * nullopt.
 */
#include "mine/grant_text.h"

#include <array>
#include <charconv>
#include <string>

#include "data/tables/master_data.h"
#include "data/text/number_formatter.h"

namespace vosk::GrantText {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Empty or all blank; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// A duration as the short time form writes it, which is how the texts name them.
bool NamesDuration(std::string_view text, std::int64_t seconds) {
    return Trim(NumberFormatter::FormatTimeString(seconds)) == text;
}

/// The whole part of a decimal number; 0 when the text is not one.
int WholePart(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "2.5" gives 2, but "2h" gives 0.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    // Written as a negation so that NaN, which from_chars can read, fails as well. The bounds keep
    // the cast within the range of int.
    if (!(number > -2e9 && number < 2e9)) return 0;
    return static_cast<int>(number);
}

std::optional<int> BoostItemID(std::string_view text, const MasterData& tables) {
    // Split at each blank, so that two blanks in a row leave an empty second part.
    const auto blank = text.find(' ');
    const std::string_view first = text.substr(0, blank);
    // ItemID comes here only with a blank in the text, so blank is a real position. "x2 1h" gives
    // "x2" and "1h"; a third part would be ignored.
    const std::string_view rest = text.substr(blank + 1);
    const std::string_view second = Trim(rest.substr(0, rest.find(' ')));

    std::string digits;
    for (const char letter : first) {
        // Each x is dropped wherever it stands, so "x2" and "2x" both mean 2.
        if (letter != 'x') digits += letter;
    }
    const int multiple = WholePart(digits);

    static constexpr std::array durations{ItemBoostDuration::Minutex5, ItemBoostDuration::Hour,
                                          ItemBoostDuration::Hourx12,  ItemBoostDuration::Day,
                                          ItemBoostDuration::Week,     ItemBoostDuration::Weekx2};
    for (const ItemBoostDuration duration : durations) {
        if (!NamesDuration(second, static_cast<std::int64_t>(duration))) continue;
        // The first duration that matches decides: if the tables have no item for this multiple
        // and duration, the others are not tried.
        const auto* byDuration = tables.BoostItemDictionary.Find(ItemBoostMultiple{multiple});
        if (!byDuration) return std::nullopt;
        const ItemsEntity::Param* item = byDuration->Find(duration);
        if (!item) return std::nullopt;
        return item->ItemID;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ItemID(std::string_view text, const MasterData& tables) {
    // Tested before any trimming, so a blank at either end also makes the text a boost item.
    if (text.find(' ') != std::string_view::npos) return BoostItemID(text, tables);

    const std::string_view wanted = Trim(text);
    for (const ItemsEntity::Param& item : tables.ItemsEntity.Params) {
        // If several items share a duration, the first in the table wins.
        if (item.ItemType == ItemType::InstantCash && NamesDuration(wanted, item.InstantCashTime)) return item.ItemID;
    }
    return std::nullopt;
}

std::optional<SkillPoints> ParseSkillPoints(std::string_view text) {
    SkillPoints points;
    // A mark counts wherever it stands in the text, and they are tried in this order, so s1 wins
    // over s2 and s2 over s3.
    if (text.find("s1") != std::string_view::npos) {
        points.continent = ContinentType::Grass;
    } else if (text.find("s2") != std::string_view::npos) {
        points.continent = ContinentType::Sand;
    } else if (text.find("s3") != std::string_view::npos) {
        points.continent = ContinentType::Sakura;
    } else {
        return std::nullopt;
    }

    // The count is what precedes the first s: "25s2" gives 25.
    std::string_view count = Trim(text.substr(0, text.find('s')));
    // from_chars accepts no plus sign, so one is removed to let "+25s2" through.
    if (!count.empty() && count.front() == '+') count.remove_prefix(1);
    // The count must be a whole number to its last character: "2.5s1" stops at the point and is
    // refused, as is a number too large for int.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), points.count);
    // A text from outside never takes points away.
    if (error != std::errc{} || end != count.data() + count.size() || points.count <= 0) return std::nullopt;
    return points;
}

}  // namespace vosk::GrantText
