#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vosk {

/// A table that cannot be used. The message begins "file:line:column:".
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads comma-separated rows cell by cell. Empty lines and lines that begin with '#' are skipped. There is no quoting,
/// so a text holds no comma; a list is separated by blanks and a flag is 0 or 1.
class CsvReader {
public:
    /// `text` must outlive the reader.
    CsvReader(std::string fileName, std::string_view text) : fileName_(std::move(fileName)), rest_(text) {}

    /// The first row must be exactly these comma-separated names.
    void ExpectHeader(std::string_view names);
    /// False at the end of the file.
    bool NextRow();

    /// Reads the whole row.
    template <class... Cells>
    void Read(Cells&... cells) {
        (Parse(NextCell(), cells), ...);
        ExpectRowEnd();
    }

    /// Throws a `TableError` for the present row; columns count cells from 1.
    [[noreturn]] void Fail(int column, std::string_view problem) const;

private:
    std::string_view NextCell();
    void ExpectRowEnd() const;
    [[noreturn]] void FailCell(std::string_view cell, std::string_view expected) const;

    void Parse(std::string_view cell, std::string& text) const { text = cell; }
    void Parse(std::string_view cell, bool& flag) const;

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Parse(std::string_view cell, Number& number) const {
        const char* const end = cell.data() + cell.size();
        const auto [stop, error] = std::from_chars(cell.data(), end, number);
        if (error != std::errc{} || stop != end || !std::isfinite(number)) {
            FailCell(cell, std::is_integral_v<Number> ? "a whole number" : "a number");
        }
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Parse(std::string_view cell, Enum& value) const {
        int number = 0;
        Parse(cell, number);
        value = Enum{number};
    }

    template <class Item>
    void Parse(std::string_view cell, std::vector<Item>& list) const {
        while (!cell.empty()) Parse(TakeUntil(cell, ' '), list.emplace_back());
    }

    /// Cuts what comes before `separator`, and the separator, off `text`.
    static std::string_view TakeUntil(std::string_view& text, char separator);

    std::string fileName_;
    std::string_view rest_;
    std::string_view row_;
    bool rowHasMore_ = false;
    int line_ = 0;
    int column_ = 0;
};

}  // namespace vosk
