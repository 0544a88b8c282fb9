/*
 * Runs SQL statements against one SQLite file. `Run` prepares a statement, fills its question
 * marks through `Bind`, steps it and hands the rows it reads through `Column` to the caller.
 * SQLite's result codes go through `Check`, which turns a failure into an `Error` sorted by cause.
 */
#include "platform/database.h"

#include <sqlite3.h>

#include <vector>

#include "engine/host/http.h"

namespace vosk {
namespace {

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
    const auto& text = std::get<std::string>(value);
    // `SQLITE_STATIC` tells SQLite not to copy the text, so the argument must outlive the
    // statement's last step. `Run` keeps its argument list that long.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, as fetching the text may convert the column and
    // change its size. NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(const std::string& file, Access access) : connection_(nullptr, sqlite3_close) {
    const bool writes = access == Access::ReadWrite;
    // Encoding keeps a `?` or `#` in the file name from being read as the end of the URI's path.
    const std::string uri = "file:" + engine::PercentEncode(file) + (writes ? "" : "?immutable=1");
    const int flags = SQLITE_OPEN_URI | (writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. It is owned before the
    // check, so that `Check` can read its message and it is closed when the constructor throws.
    connection_.reset(connection);
    Check(result);
}

void Database::Run(const char* sql, std::initializer_list<Value> arguments, const RowReader& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    // The statement is finalized even when a bind, a step or `onRow` throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Value& argument : arguments) Check(Bind(statement, ++position, argument));

    std::vector<Value> columns(sqlite3_column_count(statement));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // The same values are overwritten for each row, so a reader must copy what it wants to
        // keep.
        for (int i = 0; i < std::ssize(columns); ++i) columns[i] = Column(statement, i);
        if (onRow) onRow(columns);
    }
    if (result != SQLITE_DONE) Check(result);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // A plain error from a fixed statement means that the file lacks what the statement names.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // A write that the disk refuses is nearly always for want of room: a full disk, a quota or a limit on file sizes.
    const bool isFull = result == SQLITE_FULL || sqlite3_extended_errcode(connection_.get()) == SQLITE_IOERR_WRITE;
    throw Error(sqlite3_errmsg(connection_.get()), isDamage, isFull);
}

}  // namespace vosk
