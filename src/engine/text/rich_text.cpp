/*
 * Turns marked-up UTF-8 into a flat list of letters, each with its own copy of the color, size,
 * alignment and boldness in force where it stands. The parser walks from the front and takes
 * either a whole tag, which changes the open values or adds an icon, or a single letter. A tag
 * that is refused changes nothing, so its '<' is read as a letter and the walk goes on right
 * behind it.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <utility>

#include "engine/text/utf8.h"

namespace vosk::engine {
namespace {

constexpr std::size_t LongestTag = 128;  ///< Bounds the search for a tag's end, so that parsing stays linear.
constexpr float LargestSize = 1000;

/// Tones of the game's palette, which read on dark plates and under the ink outline.
constexpr std::pair<std::string_view, Color> ColorNames[] = {
    {"white", colors::White},         {"black", colors::Black},         {"red", Color::Rgb(0xFF5A4E)},
    {"green", Color::Rgb(0x6FD648)},  {"yellow", Color::Rgb(0xFFDD55)}, {"blue", Color::Rgb(0x62C2F0)},
    {"orange", Color::Rgb(0xF5A31A)}, {"purple", Color::Rgb(0xB57BF0)}, {"grey", Color::Rgb(0xA5A5A5)},
};

constexpr std::pair<std::string_view, TextAlign> AlignNames[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};

template <class T, std::size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    return std::nullopt;
}

// Leaves `text` whole when the prefix is missing, so `Apply` can try one tag after another on the
// same view.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from serving as both ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    return value.starts_with('#') ? Color::Parse(value) : Lookup(ColorNames, value);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const char* last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, size);
    // The number must fill the value, so "20px" is refused. `from_chars` also reads "nan", which
    // fails both comparisons; the negation turns that into a refusal.
    if (error != std::errc{} || end != last || !(size >= 1 && size <= LargestSize)) return std::nullopt;
    return size;
}

/// From `"sheet" name="x"`.
std::optional<std::string> ParseIconPath(std::string_view value) {
    constexpr std::string_view Separator = " name=";
    const std::size_t at = value.find(Separator);
    if (at == std::string_view::npos) return std::nullopt;
    std::string path = "Sheets";
    for (const std::string_view part : {Unquoted(value.substr(0, at)), Unquoted(value.substr(at + Separator.size()))}) {
        // `"ui" name="coin"` gives "Sheets/ui/coin". A quote left inside a part means something
        // followed it, as in `name="coin" x="1"`, and the tag is refused.
        if (part.empty() || part.find('"') != std::string_view::npos) return std::nullopt;
        path.append("/").append(part);
    }
    return path;
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags {
public:
    bool Open(std::optional<T> value) {
        if (value) values_.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (!values_.empty()) values_.pop_back();
        // True even if nothing was open, so that a stray closing tag is swallowed and not shown.
        return true;
    }
    std::optional<T> Current() const { return values_.empty() ? std::nullopt : std::optional<T>(values_.back()); }

private:
    std::vector<T> values_;
};

class Parser {
public:
    std::vector<RichLetter> Parse(std::string_view text, bool tags) && {
        letters_.reserve(text.size());
        while (!text.empty()) {
            if (!tags || !TakeTag(text)) Add(TakeLetter(text));
        }
        return std::move(letters_);
    }

private:
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        // Stops at a second '<' as well: of "<<b>" the first '<' becomes a letter, and "<b>" is
        // then taken as a tag. Both brackets count towards `LongestTag`.
        const std::size_t end = text.substr(0, LongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>' || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b") return bold_.Open(true);
        if (tag == "/b") return bold_.Close();
        if (TakePrefix(tag, "color=")) return color_.Open(ParseColor(Unquoted(tag)));
        if (tag == "/color") return color_.Close();
        if (TakePrefix(tag, "size=")) return size_.Open(ParseSize(Unquoted(tag)));
        if (tag == "/size") return size_.Close();
        if (TakePrefix(tag, "align=")) return align_.Open(Lookup(AlignNames, Unquoted(tag)));
        if (tag == "/align") return align_.Close();
        if (!TakePrefix(tag, "sprite=")) return false;
        const std::optional<std::string> path = ParseIconPath(tag);
        // An icon counts as one letter, takes on the open values and needs no closing tag.
        if (path) Add(RichLetter::Icon, *path);
        return path.has_value();
    }

    void Add(char32_t code, std::string icon = {}) {
        letters_.push_back(
            {code, std::move(icon), color_.Current(), size_.Current(), align_.Current(), bold_.Current().has_value()});
    }

    std::vector<RichLetter> letters_;
    // Each kind has its own stack, so kinds may overlap: in "<b><size=30>x</b>y</size>", y is
    // still of size 30 but no longer bold.
    OpenTags<Color> color_;
    OpenTags<float> size_;
    OpenTags<TextAlign> align_;
    OpenTags<bool> bold_;
};

}  // namespace

std::vector<RichLetter> ParseRichText(std::string_view text, bool tags) {
    return Parser().Parse(text, tags);
}

}  // namespace vosk::engine
