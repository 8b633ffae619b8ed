// A small owner of an SQLite database connection and its prepared statements.
//
// Every statement takes its values as bound parameters; no value is ever pasted
// into SQL text. Errors of the engine become SqliteError with the engine's
// message and the statement that failed (for the log), the engine's result
// code, the system's error number behind it and the database file; what a user
// reads of a failure is database_failure_message's.
//
// Each connection knows the collation "ru": Russian alphabetical order that
// ignores case first (Ё after Е, Latin letters before Cyrillic ones, digits and
// punctuation first); lists of names sort with ORDER BY name COLLATE ru.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
public:
    // `code`: the engine's result code (SQLITE_FULL, SQLITE_BUSY ...), 0 for a
    // failure the engine did not report; `system_error`: the error number of
    // the system call that failed under it, 0 for none; `file`: the database
    // file as the engine opened it, empty where it is not known.
    explicit SqliteError(const std::string& what, int code = 0, int system_error = 0, std::string file = {})
        : std::runtime_error(what), code_(code), system_error_(system_error), file_(std::move(file)) {}

    // The primary result code, without the extended part.
    int code() const { return code_ & 0xff; }
    int system_error() const { return system_error_; }
    const std::string& file() const { return file_; }

private:
    int code_;
    int system_error_;
    std::string file_;
};

// The cause of a failed operation on a database file in words a user knows, as
// error_words gives those of files and folders: no free space, no right to
// write (`writing`) or read, the file busy with another program, damaged or no
// database. A failure without such a cause (a statement the database's tables
// do not fit, an exception of another kind) gets error_words' general phrase.
std::string database_cause(const std::exception& failure, bool writing);

// A database file as a message names it: its real path (links resolved: the
// folder whose disk or rights failed), quoted: «/home/anna/Vortanel/DB.sqlite».
std::string quoted_database(const std::filesystem::path& file);

// What the user reads when an operation on a database fails: "<what>: <cause>."
// (`what` names the operation and the database file, "Не удалось сохранить
// человека в базе «/home/anna/Vortanel/DB.sqlite»"); the failure's own text
// (the statement, the engine's words) goes to the failure log with it.
std::string database_failure_message(const std::string& what, const std::exception& failure, bool writing);

class SqliteDb;

// A prepared statement. Bind with 1-based indexes, step, read 0-based columns.
// A statement obtained from SqliteDb::prepare_cached is reset on each fetch.
class SqliteStatement {
public:
    // `owner`: the connection told when the statement is done (SqliteDb's
    // statements); none for a statement on a bare connection.
    SqliteStatement(sqlite3* db, std::string_view sql, SqliteDb* owner = nullptr);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    SqliteStatement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    SqliteStatement& bind(int index, long long value);
    SqliteStatement& bind(int index, int value) { return bind(index, static_cast<long long>(value)); }
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind_null(int index);

    // Moves to the next row: true while there is one, false at the end.
    bool step();
    // Runs a statement that returns no rows.
    void execute();
    // Back to before the first row, bindings cleared.
    void reset();

    int column_count() const;
    std::string column_name(int column) const;
    bool is_null(int column) const;
    // Whether the column holds text (not a number, a blob or Null).
    bool is_text(int column) const;
    // The column as text (a number in the engine's text form, "" for Null).
    std::string text(int column) const;
    long long integer(int column) const;
    double real(int column) const;
    // The column's storage type: "integer", "real", "text", "blob" or "null".
    std::string type_name(int column) const;

    const std::string& sql() const { return sql_; }

private:
    void check(int rc, const char* what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    SqliteDb* owner_ = nullptr;
};

class SqliteDb {
public:
    enum class Mode { ReadWrite,
                      ReadWriteCreate,
                      ReadOnly };

    explicit SqliteDb(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // A statement prepared once per connection and reused: reset and unbound on
    // every call.
    SqliteStatement& prepare_cached(const std::string& sql);
    // A statement of its own, for one-off use.
    std::unique_ptr<SqliteStatement> prepare(std::string_view sql);
    // Runs SQL text without parameters (table creation and the like).
    void exec(const std::string& sql);

    bool has_table(const std::string& table);
    // Whether the table has a column of that name (false without the table).
    bool has_column(const std::string& table, const std::string& column);
    long long last_insert_rowid() const;
    const std::filesystem::path& path() const { return path_; }

    // Runs after each statement of this connection that stored, changed or
    // deleted rows, once neither a transaction nor another statement is left
    // under way: the rows are then in the file for every other connection to
    // read. One setting; empty: none.
    void on_rows_changed(std::function<void()> changed);

private:
    friend class SqliteStatement;
    // A statement of this connection is done.
    void statement_done();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> cache_;
    std::function<void()> rows_changed_;
    // The engine's count of rows changed by this connection when it was last told.
    long long changes_told_ = 0;
};

namespace russian_collation {
// Compares two UTF-8 texts in the order of the collation "ru": <0, 0 or >0.
int compare(std::string_view a, std::string_view b);
}  // namespace russian_collation
