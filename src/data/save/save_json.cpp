#include "data/save/save_json.h"

#include <fmt/core.h>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/save/stored_fields.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept Enum = std::is_enum_v<T>;

/// Writes straight into the text: the autosave runs inside a frame.
class Writer {
public:
    template <class Record>
    static std::string TextOf(const Record& record) {
        Writer writer;
        writer.Write(record);
        return std::move(writer.text_);
    }

private:
    void Write(bool flag) { text_ += flag ? "true" : "false"; }
    void Write(int number) { WriteNumber(number); }
    void Write(std::int64_t number) { WriteNumber(number); }
    void Write(const std::string& text) { text_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

    void Write(double number) {
        constexpr double Largest = std::numeric_limits<double>::max();
        WriteNumber(std::isnan(number) ? 0 : std::clamp(number, -Largest, Largest));
    }

    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        if (record) return Write(*record);
        text_ += "null";
    }

    /// A list of records is null until it is first filled.
    template <class T>
    void Write(const std::vector<std::shared_ptr<T>>& records) {
        if (!records.empty()) return WriteList(records);
        text_ += "null";
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteList(list);
    }

    template <class Key, class Value>
    void Write(const OrderedMap<Key, Value>& map) {
        text_ += '{';
        for (const auto& [key, value] : map) {
            Separate();
            WriteKey(key);
            Write(value);
        }
        text_ += '}';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (Enum<T>) {
            Write(Index(value));
        } else {
            text_ += '{';
            StoredFields::Visit(value, [this](const char* key, const auto& field) {
                Separate();
                text_.append("\"").append(key).append("\":");
                Write(field);
            });
            text_ += '}';
        }
    }

    void WriteList(const auto& list) {
        text_ += '[';
        for (const auto& item : list) {
            Separate();
            Write(item);
        }
        text_ += ']';
    }

    template <class Key>
    void WriteKey(const Key& key) {
        const char* const quote = std::is_same_v<Key, std::string> ? "" : "\"";
        text_ += quote;
        Write(key);
        text_.append(quote).append(":");
    }

    /// The shortest text that reads back as the same number.
    void WriteNumber(auto number) {
        std::array<char, 32> buffer;
        text_.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr);
    }

    void Separate() {
        if (text_.back() != '{' && text_.back() != '[') text_ += ',';
    }

    std::string text_;
};

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

template <class T>
constexpr bool IsPointer = false;
template <class T>
constexpr bool IsPointer<std::shared_ptr<T>> = true;

template <class T>
constexpr bool IsMap = false;
template <class Key, class Value>
constexpr bool IsMap<OrderedMap<Key, Value>> = true;

/// The kinds of JSON value.
enum class Kind { Null, Flag, Number, Text, List, Object };

template <class T>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return Kind::Flag;
    if constexpr (std::is_arithmetic_v<T> || Enum<T>) return Kind::Number;
    if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
    if constexpr (IsList<T>) return Kind::List;
    return Kind::Object;  // A record, a pointer to one, or a dictionary.
}

/// The text is no record at all.
struct Unreadable {
    std::string why;
};

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = at + text.size();
    while (at != end) {
        const unsigned char lead = *at++;
        if (lead < 0x80) continue;
        int following = 0;
        unsigned char least = 0x80, most = 0xBF;  // The range of the first following byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            if (lead == 0xE0) least = 0xA0;
            if (lead == 0xED) most = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            if (lead == 0xF0) least = 0x90;
            if (lead == 0xF4) most = 0x8F;
        } else {
            return false;
        }
        if (end - at < following || *at < least || *at > most) return false;
        for (++at; --following > 0; ++at) {
            if (*at < 0x80 || *at > 0xBF) return false;
        }
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t letter) {
    if (letter < 0x80) {
        text += static_cast<char>(letter);
    } else if (letter < 0x800) {
        text += static_cast<char>(0xC0 | letter >> 6);
        text += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
        text += static_cast<char>(0xE0 | letter >> 12);
        text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (letter & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | letter >> 18);
        text += static_cast<char>(0x80 | (letter >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (letter & 0x3F));
    }
}

/// Reads a text over a record in one pass, straight into its fields: no tree is built, so the time is linear in the
/// text and the memory is what the record keeps. A member that is of the wrong kind or out of its field's range leaves
/// the field as it was, and so does a missing one; the first is counted as damage, and so is the second where an
/// unknown member stands in for it. Only a text that is not JSON, or whose top is not an object, is unreadable.
class Reader {
public:
    explicit Reader(std::string_view text) : begin_(text.data()), at_(begin_), end_(begin_ + text.size()) {}

    template <class Record>
    void ReadWhole(Record& record) {
        Require(Next() == Kind::Object, "it is not a record");
        ReadValue(record);
        SkipSpace();
        Require(at_ == end_, "more follows the record");
    }

    int Damaged() const { return damaged_; }

private:
    // The text may come from the network, and a deep value is skipped by recursion.
    static constexpr int DeepestNesting = 32;

    void Require(bool condition, const char* what) const {
        if (!condition) throw Unreadable{fmt::format("{} at byte {}", what, at_ - begin_)};
    }

    /// Reads the value at the cursor into `target`. False, and `target` as it was, when the value is of the wrong kind
    /// or out of the target's range. Null leaves a number, flag or text as it was, and empties anything else.
    template <class T>
    bool Read(T& target) {
        const Kind kind = Next();
        if (kind == Kind::Null) {
            TakeWord("null");
            if constexpr (IsList<T> || IsPointer<T> || IsMap<T>) target = T{};
            return true;
        }
        if (kind == KindOf<T>() && ReadValue(target)) return true;
        if (kind != KindOf<T>()) Skip();
        ++damaged_;
        return false;
    }

    bool ReadValue(bool& flag) {
        flag = *at_ == 't';
        TakeWord(flag ? "true" : "false");
        return true;
    }

    bool ReadValue(std::string& text) {
        const std::optional<std::string_view> read = TakeText(buffer_);
        if (read) text = *read;
        return read.has_value();
    }

    template <class T>
    requires std::is_arithmetic_v<T> || Enum<T>
    bool ReadValue(T& number) {
        bool whole = false;
        const std::string_view digits = TakeNumber(whole);
        if constexpr (Enum<T>) {
            const std::optional<int> index = NumberOf<int>(digits, whole);
            if (index) number = T{*index};
            return index.has_value();
        } else {
            const std::optional<T> read = NumberOf<T>(digits, whole);
            if (read) number = *read;
            return read.has_value();
        }
    }

    template <class T>
    bool ReadValue(std::shared_ptr<T>& record) {
        auto read = record ? std::make_shared<T>(*record) : std::make_shared<T>();
        ReadValue(*read);
        record = std::move(read);
        return true;
    }

    /// An item that does not read keeps the one at its place in the list that was there.
    template <class T>
    bool ReadValue(std::vector<T>& list) {
        std::vector<T> read;
        Enter('[');
        if (!Take(']')) {
            do {
                T item = read.size() < list.size() ? list[read.size()] : T{};
                Read(item);
                read.push_back(std::move(item));
            } while (Take(','));
            Expect(']', "a list without its end");
        }
        Leave();
        list = std::move(read);
        return true;
    }

    /// An entry that does not read keeps the one of its key that was there, or is left out.
    template <class Key, class Value>
    bool ReadValue(OrderedMap<Key, Value>& map) {
        OrderedMap<Key, Value> read;
        ForEachMember([&](std::optional<std::string_view> text) {
            const std::optional<Key> key = text ? KeyOf<Key>(*text) : std::nullopt;
            if (!key || Next() == Kind::Null) {
                if (!key) ++damaged_;
                return Skip();
            }
            const Value* kept = map.Find(*key);
            Value value = kept ? *kept : Value{};
            if (Read(value) || kept) read.Set(*key, std::move(value));
        });
        map = std::move(read);
        return true;
    }

    template <class T>
    requires std::is_class_v<T>
    bool ReadValue(T& record) {
        Require(++records_ <= LargestRecordCount, "it holds too many records");
        std::uint64_t found = 0;  // A bit for each field, in the stored order.
        int next = 0, unknown = 0;
        ForEachMember([&](std::optional<std::string_view> key) {
            if (key && ReadMember(*key, record, next, found)) return;
            ++unknown;
            Skip();
        });
        // A flipped letter turns a key into one that no field has, and leaves that field missing. A member that is
        // only missing is not damage: older games, and partial texts, lack some.
        int fields = 0;
        StoredFields::Visit(record, [&fields](const char*, const auto&) { ++fields; });
        damaged_ += std::min(unknown, fields - std::popcount(found));
        return true;
    }

    /// Members come in the stored order, so each is looked for first after the one before.
    template <class T>
    bool ReadMember(std::string_view key, T& record, int& next, std::uint64_t& found) {
        for (const int from : {next, 0}) {
            int position = 0;
            bool matched = false;
            StoredFields::Visit(record, [&](const char* name, auto& field) {
                if (!matched && position >= from && key == name) {
                    matched = true;
                    next = position + 1;
                    found |= std::uint64_t{1} << position;
                    Read(field);
                }
                ++position;
            });
            if (matched) return true;
        }
        return false;
    }

    template <class T>
    static std::optional<T> NumberOf(std::string_view digits, bool whole) {
        if (std::is_integral_v<T> && !whole) return std::nullopt;
        T number{};
        const char* const end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, number);
        if (error != std::errc{} || stop != end) return std::nullopt;
        return number;
    }

    template <class Key>
    static std::optional<Key> KeyOf(std::string_view text) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return std::string(text);
        } else if constexpr (Enum<Key>) {
            const std::optional<int> index = KeyOf<int>(text);
            return index ? std::optional(Key{*index}) : std::nullopt;
        } else {
            Key key{};
            const char* const end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, key);
            if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(key))) return std::nullopt;
            return key;
        }
    }

    // The grammar.

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Take(char letter) {
        SkipSpace();
        if (at_ == end_ || *at_ != letter) return false;
        ++at_;
        return true;
    }

    void Expect(char letter, const char* what) { Require(Take(letter), what); }

    void Enter(char bracket) {
        Expect(bracket, "a bracket is missing");
        Require(++depth_ <= DeepestNesting, "the nesting is too deep");
    }

    void Leave() { --depth_; }

    /// The kind of the value at the cursor.
    Kind Next() {
        SkipSpace();
        Require(at_ != end_, "the text ends early");
        switch (*at_) {
            case 'n': return Kind::Null;
            case 't':
            case 'f': return Kind::Flag;
            case '"': return Kind::Text;
            case '[': return Kind::List;
            case '{': return Kind::Object;
            default: Require(*at_ == '-' || IsDigit(*at_), "a value is missing"); return Kind::Number;
        }
    }

    void Skip() {
        switch (Next()) {
            case Kind::Null: return TakeWord("null");
            case Kind::Flag: return TakeWord(*at_ == 't' ? "true" : "false");
            case Kind::Number: {
                bool whole = false;
                TakeNumber(whole);
                return;
            }
            case Kind::Text: TakeText(buffer_); return;
            case Kind::List:
                Enter('[');
                if (!Take(']')) {
                    do Skip();
                    while (Take(','));
                    Expect(']', "a list without its end");
                }
                return Leave();
            case Kind::Object: return ForEachMember([this](auto) { Skip(); });
        }
    }

    /// Calls `member(key)` for each member of the object at the cursor, with the cursor on the member's value, which
    /// `member` must take. A key that is not UTF-8 is given as nothing.
    template <class Member>
    void ForEachMember(Member member) {
        Enter('{');
        if (!Take('}')) {
            std::string buffer;  // Only keys with escapes need it.
            do {
                Require(Next() == Kind::Text, "a member without a key");
                const std::optional<std::string_view> key = TakeText(buffer);
                Expect(':', "a member without a value");
                member(key);
            } while (Take(','));
            Expect('}', "a record without its end");
        }
        Leave();
    }

    void TakeWord(std::string_view word) {
        Require(std::string_view(at_, end_).starts_with(word), "a word is misspelt");
        at_ += word.size();
    }

    /// The letters of a number. `whole` tells that it has neither a fraction nor an exponent.
    std::string_view TakeNumber(bool& whole) {
        const char* const start = at_;
        if (*at_ == '-') ++at_;
        Require(at_ != end_ && IsDigit(*at_), "a number has no digits");
        if (*at_++ != '0') TakeDigits();
        whole = true;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            whole = false;
            Require(at_ != end_ && IsDigit(*at_), "a fraction has no digits");
            TakeDigits();
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            whole = false;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            Require(at_ != end_ && IsDigit(*at_), "an exponent has no digits");
            TakeDigits();
        }
        return {start, at_};
    }

    void TakeDigits() {
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }

    /// The contents of a string: a view of the text, or of `buffer` when it holds escapes. Nothing when the contents
    /// are not UTF-8.
    std::optional<std::string_view> TakeText(std::string& buffer) {
        const char* const start = ++at_;
        while (at_ != end_ && *at_ != '"' && *at_ != '\\') {
            Require(static_cast<unsigned char>(*at_) >= 0x20, "a string holds a control character");
            ++at_;
        }
        Require(at_ != end_, "a string has no end");
        if (*at_ == '"') {
            const std::string_view text(start, at_++);
            return IsUtf8(text) ? std::optional(text) : std::nullopt;
        }
        buffer.assign(start, at_);
        bool sound = true;
        for (;;) {
            Require(at_ != end_, "a string has no end");
            const char letter = *at_++;
            if (letter == '"') break;
            Require(static_cast<unsigned char>(letter) >= 0x20, "a string holds a control character");
            if (letter != '\\') {
                buffer += letter;
                continue;
            }
            Require(at_ != end_, "a string has no end");
            switch (const char escaped = *at_++) {
                case '"':
                case '\\':
                case '/': buffer += escaped; break;
                case 'b': buffer += '\b'; break;
                case 'f': buffer += '\f'; break;
                case 'n': buffer += '\n'; break;
                case 'r': buffer += '\r'; break;
                case 't': buffer += '\t'; break;
                case 'u': sound = TakeEscapedLetter(buffer) && sound; break;
                default: Require(false, "a string holds an unknown escape");
            }
        }
        return sound && IsUtf8(buffer) ? std::optional<std::string_view>(buffer) : std::nullopt;
    }

    /// After `\u`: false for half of a surrogate pair.
    bool TakeEscapedLetter(std::string& buffer) {
        char32_t letter = TakeHex();
        if (letter >= 0xDC00 && letter <= 0xDFFF) return false;
        if (letter >= 0xD800 && letter <= 0xDBFF) {
            if (!std::string_view(at_, end_).starts_with("\\u")) return false;
            at_ += 2;
            const char32_t low = TakeHex();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            letter = 0x10000 + ((letter - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(buffer, letter);
        return true;
    }

    char32_t TakeHex() {
        Require(end_ - at_ >= 4, "a string has no end");
        unsigned code = 0;
        const auto [stop, error] = std::from_chars(at_, at_ + 4, code, 16);
        Require(error == std::errc{} && stop == at_ + 4, "an escape is not hexadecimal");
        at_ += 4;
        return static_cast<char32_t>(code);
    }

    const char* begin_;
    const char* at_;
    const char* end_;
    int depth_ = 0;
    int damaged_ = 0;
    int records_ = 0;
    std::string buffer_;  ///< For texts that are copied at once.
};

template <class Record>
Reading<Record> ReadRecord(std::string_view text, Record over) {
    if (text.size() > LargestRecordBytes) {
        return {.fault = fmt::format("it holds {} bytes, more than the {} that a record may", text.size(),
                                     LargestRecordBytes)};
    }
    try {
        Reader reader(text);
        reader.ReadWhole(over);
        return {.record = std::move(over), .damaged = reader.Damaged()};
    } catch (const Unreadable& error) {
        return {.fault = error.why};
    }
}

}  // namespace

std::string ToJson(const SavegameData& savegame) {
    return Writer::TextOf(savegame);
}

std::string ToJson(const SettingData& settings) {
    return Writer::TextOf(settings);
}

Reading<SavegameData> ReadSavegame(std::string_view text, SavegameData over) {
    return ReadRecord(text, std::move(over));
}

Reading<SettingData> ReadSettings(std::string_view text, SettingData over) {
    return ReadRecord(text, std::move(over));
}

std::optional<SavegameData> SavegameFromJson(std::string_view text) {
    return ReadSavegame(text).record;
}

std::optional<SettingData> SettingsFromJson(std::string_view text) {
    return ReadSettings(text).record;
}

}  // namespace vosk
