#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace vosk {

/// A connection to an SQLite file. Every failure is thrown as a `Database::Error`.
class Database {
public:
    using Value = std::variant<int, std::string>;
    using RowReader = std::function<void(std::span<Value> columns)>;

    enum class Access {
        ReadWrite,  ///< Creates the file if need be.
        Snapshot,   ///< Reads the file alone, without locks or a journal, so it works in a read-only folder.
    };

    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage, bool isFull = false)
            : runtime_error(message), isDamage(isDamage), isFull(isFull) {}

        bool isDamage;  ///< The file's contents are at fault, not the disk or the permissions.
        bool isFull;    ///< The disk refused to write: it is full, or the file is at its size limit.
    };

    Database(const std::string& file, Access access);

    /// One statement, with `arguments` bound to its question marks.
    void Run(const char* sql, std::initializer_list<Value> arguments = {}, const RowReader& onRow = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace vosk
