/*
 * Cuts a table's text into rows and cells by moving views forward, without copying. `NextRow`
 * takes a line off the rest of the text, `NextCell` takes a cell off that line, and the counters
 * they advance give `Fail` its position.
 */
#include "data/tables/csv_reader.h"

#include <fmt/core.h>

namespace vosk {

void CsvReader::ExpectHeader(std::string_view names) {
    if (!NextRow()) Fail(1, "the header is missing");
    while (!names.empty()) {
        const std::string_view name = TakeUntil(names, ',');
        if (const std::string_view cell = NextCell(); cell != name) FailCell(cell, name);
    }
    ExpectRowEnd();
}

bool CsvReader::NextRow() {
    while (!rest_.empty()) {
        ++line_;
        row_ = TakeUntil(rest_, '\n');
        // Done before the test for emptiness, so that a blank line ending in "\r\n" is skipped
        // too. Skipped lines still count in `line_`.
        if (row_.ends_with('\r')) row_.remove_suffix(1);
        if (row_.empty() || row_.starts_with('#')) continue;
        rowHasMore_ = true;
        column_ = 0;
        return true;
    }
    return false;
}

void CsvReader::Fail(int column, std::string_view problem) const {
    throw TableError(fmt::format("{}:{}:{}: {}", fileName_, line_, column, problem));
}

std::string_view CsvReader::NextCell() {
    ++column_;
    if (!rowHasMore_) Fail(column_, "the row ends too soon");
    const std::size_t length = row_.size();
    const std::string_view cell = TakeUntil(row_, ',');
    // A cell shorter than the row was ended by a comma, so another follows: "a," gives "a" and
    // then an empty cell.
    rowHasMore_ = cell.size() < length;
    return cell;
}

void CsvReader::ExpectRowEnd() const {
    if (rowHasMore_) Fail(column_ + 1, "the row has too many cells");
}

void CsvReader::FailCell(std::string_view cell, std::string_view expected) const {
    Fail(column_, fmt::format("expected {}, found \"{}\"", expected, cell));
}

void CsvReader::Parse(std::string_view cell, bool& flag) const {
    if (cell != "0" && cell != "1") FailCell(cell, "0 or 1");
    flag = cell == "1";
}

std::string_view CsvReader::TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the cut within it.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace vosk
