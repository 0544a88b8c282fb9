#include "data/save/save_json.h"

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

struct Unreadable {};

void Require(bool condition) {
    if (!condition) throw Unreadable{};
}

class Reader {
public:
    template <class Record>
    static std::optional<Record> RecordOf(std::string_view text) {
        // The text may come from the network, and a deep tree is copied by recursion.
        constexpr int DeepestNesting = 32;
        const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
            Require(depth <= DeepestNesting);
            return true;
        };
        try {
            Record record;
            ReadValue(Json::parse(text, limitDepth, false), record);
            return record;
        } catch (const Unreadable&) {
            return std::nullopt;
        }
    }

private:
    static void Read(const Json& json, auto& target) {
        if (!json.is_null()) ReadValue(json, target);
    }

    static void ReadValue(const Json& json, std::string& text) {
        Require(json.is_string());
        text = json.get<std::string>();
    }

    template <class T>
    static void ReadValue(const Json& json, std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        ReadValue(json, *record);
    }

    template <class T>
    static void ReadValue(const Json& json, std::vector<T>& list) {
        Require(json.is_array());
        for (const Json& item : json) Read(item, list.emplace_back());
    }

    template <class Key, class Value>
    static void ReadValue(const Json& json, OrderedMap<Key, Value>& map) {
        Require(json.is_object());
        for (const auto& [key, value] : json.items()) {
            if (!value.is_null()) ReadValue(value, map.GetOrAdd(KeyOf<Key>(key)));
        }
    }

    template <class T>
    static void ReadValue(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Require(json.is_boolean());
            value = json.get<bool>();
        } else if constexpr (std::is_floating_point_v<T>) {
            Require(json.is_number());
            value = json.get<double>();
        } else if constexpr (std::is_integral_v<T>) {
            value = WholeNumberOf<T>(json);
        } else if constexpr (Enum<T>) {
            value = T{WholeNumberOf<int>(json)};
        } else {
            Require(json.is_object());
            StoredFields::Visit(value, [&json](const char* key, auto& field) {
                if (const auto member = json.find(key); member != json.end()) Read(*member, field);
            });
        }
    }

    template <class T>
    static T WholeNumberOf(const Json& json) {
        Require(json.is_number_integer());
        Require(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                          : std::in_range<T>(json.get<std::int64_t>()));
        return json.get<T>();
    }

    template <class Key>
    static Key KeyOf(const std::string& text) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else if constexpr (Enum<Key>) {
            return Key{KeyOf<int>(text)};
        } else {
            Key key{};
            const char* const end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, key);
            Require(error == std::errc{} && stop == end && std::isfinite(key));
            return key;
        }
    }
};

}  // namespace

std::string ToJson(const SavegameData& savegame) {
    return Writer::TextOf(savegame);
}

std::string ToJson(const SettingData& settings) {
    return Writer::TextOf(settings);
}

std::optional<SavegameData> SavegameFromJson(std::string_view text) {
    return Reader::RecordOf<SavegameData>(text);
}

std::optional<SettingData> SettingsFromJson(std::string_view text) {
    return Reader::RecordOf<SettingData>(text);
}

}  // namespace vosk
