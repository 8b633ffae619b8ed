/*
 * Wraps an SQLite connection, its prepared statements and its failures, and gives the engine a
 * Russian sort order through a callback. A statement is compiled when constructed, then bound,
 * stepped and read; at its end or reset it tells the owning connection, which compares the
 * engine's change counter with the count it last reported and runs the rows-changed callback if
 * they differ. Engine failures leave as SqliteError, from whose code, system error number and file
 * database_cause later picks the user's words. Statements have to be destroyed before their
 * connection closes.
 */
#include "store/sqlite_db.h"

#include <sqlite3.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "common/error_words.h"
#include "common/failure_log.h"

namespace {

// The database file of a connection as the engine opened it: its full path.
std::string file_of(sqlite3* db) {
    // The engine can return null here, which a std::string must not be built from.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return file ? file : "";
}

// A failure the engine reported on the connection with the result code.
[[noreturn]] void fail(sqlite3* db, int code, const std::string& what) {
    std::string msg = what;
    if (db) {
        msg += ": ";
        msg += sqlite3_errmsg(db);
    }
    throw SqliteError(msg, code, db ? sqlite3_system_errno(db) : 0, file_of(db));
}

// Next code point of a UTF-8 text; malformed bytes come out one by one.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length, the masks below keep its payload, and each
    // continuation byte adds six bits: D0 90 gives 0x10, then 0x10 << 6 | 0x10 = 0x410, "А".
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2
                         : (c >> 4) == 0xE   ? 3
                         : (c >> 3) == 0x1E  ? 4
                                             : 1;
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F)
                             : len == 3   ? (c & 0x0F)
                                          : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // A broken sequence gives up only its lead byte, and the next call starts at the byte
        // after it. The index grows by at least one on every call, which is what ends the loops in
        // compare.
        if ((cc & 0xC0) != 0x80) {
            len = 1;
            cp = c;
            break;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// The Cyrillic alphabet in dictionary order, lower case; Ukrainian and
// Belarusian letters beside their nearest Russian ones.
constexpr char32_t kAlphabet[] = {
    U'а', U'б', U'в', U'г', U'ґ', U'д', U'е', U'ё', U'є', U'ж', U'з', U'и', U'і', U'ї', U'й', U'к', U'л',
    U'м', U'н', U'о', U'п', U'р', U'с', U'т', U'у', U'ў', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы',
    U'ь', U'э', U'ю', U'я'};

// The offsets follow the Unicode blocks: А 0x410 to а 0x430 is 32, Ё 0x401 to ё 0x451 is 80. Ґ
// lies outside both ranges and is mapped by itself. Capitals of other scripts come back unchanged
// and so count as lower case.
char32_t to_lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= U'А' && c <= U'Я') return c + 32;
    if (c >= U'Ѐ' && c <= U'Џ') return c + 80;  // Ё, Є, І, Ї, Ў ...
    if (c == U'Ґ') return U'ґ';
    return c;
}

// Primary weight: case-insensitive letter order.
unsigned primary(char32_t c) {
    // The weights lie in separate bands, so that the kind of character decides before the letter
    // does. Within Cyrillic the index in kAlphabet counts, not the code point: ё has index 7 and
    // weighs 0x20007, right after е at 0x20006, though its code 0x451 lies beyond я at 0x44F.
    char32_t l = to_lower(c);
    if (l >= U'a' && l <= U'z') return 0x10000u + (l - U'a');
    for (unsigned k = 0; k < sizeof kAlphabet / sizeof kAlphabet[0]; ++k)
        if (kAlphabet[k] == l) return 0x20000u + k;
    if (l < 0x80) return l;                      // blanks, digits, punctuation first
    return 0x30000u + static_cast<unsigned>(l);  // everything else after the letters
}

// The engine passes lengths in bytes and does not promise a closing zero, so the views are built
// from pointer and length.
int collate(void*, int la, const void* a, int lb, const void* b) {
    return russian_collation::compare(std::string_view(static_cast<const char*>(a), la),
                                      std::string_view(static_cast<const char*>(b), lb));
}

}  // namespace

int russian_collation::compare(std::string_view a, std::string_view b) {
    // First pass ignores case; the second tells lower from upper case (lower
    // first); the last compares the bytes, so that different texts never tie.
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            char32_t ca = next_code_point(a, i), cb = next_code_point(b, j);
            if (pass == 0) {
                unsigned pa = primary(ca), pb = primary(cb);
                if (pa != pb) return pa < pb ? -1 : 1;
            } else {
                // Reached only when the first pass found equal weights throughout, so both texts
                // advance letter by letter together. A letter is upper case if lowering changes
                // it: "анна" sorts before "Анна".
                bool ua = to_lower(ca) != ca, ub = to_lower(cb) != cb;
                if (ua != ub) return ua ? 1 : -1;
            }
        }
        // A text that is the beginning of the other sorts first: "Анна" before "Аннабель".
        bool a_left = i < a.size(), b_left = j < b.size();
        if (a_left != b_left) return a_left ? 1 : -1;
    }
    // Different texts can still decode alike: a stray byte E9 and the well-formed pair C3 A9 both
    // yield 0xE9. The engine takes 0 for equality, so only identical bytes may return it.
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1
                              : 0;
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql, SqliteDb* owner)
    : db_(db), sql_(sql), owner_(owner) {
    // Only the first SQL statement in the text is compiled. If this fails, the engine leaves stmt_
    // null, so nothing needs finalizing although the destructor will not run.
    const int rc = sqlite3_prepare_v2(db, sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, "cannot prepare \"" + sql_ + "\"");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::check(int rc, const char* what) const {
    if (rc != SQLITE_OK) fail(db_, rc, std::string(what) + " in \"" + sql_ + "\"");
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes the engine copy the text, so the view need only live for this call. A
    // view with a null data pointer binds Null, not an empty text. Binding to a statement in the
    // middle of its rows is refused by the engine and throws; reset it first.
    check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "cannot bind a text");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, long long value) {
    check(sqlite3_bind_int64(stmt_, index, value), "cannot bind a number");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value), "cannot bind a number");
    return *this;
}

SqliteStatement& SqliteStatement::bind_null(int index) {
    check(sqlite3_bind_null(stmt_, index), "cannot bind Null");
    return *this;
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // The bindings survive this reset, so another step after false would run the statement again
    // from the start. The owner's rows-changed callback may run before this returns.
    if (rc == SQLITE_DONE) {
        // Done with: the statement holds the transaction no longer.
        sqlite3_reset(stmt_);
        if (owner_) owner_->statement_done();
        return false;
    }
    // The system's error number is the step's, before the reset can touch it.
    std::string msg = "cannot run \"" + sql_ + "\": " + sqlite3_errmsg(db_);
    const int system_error = sqlite3_system_errno(db_);
    sqlite3_reset(stmt_);
    throw SqliteError(msg, rc, system_error, file_of(db_));
}

// Rows that do come are dropped. The bindings stay, so a second execute uses the same values
// unless they are bound anew.
void SqliteStatement::execute() {
    while (step()) {
    }
    sqlite3_reset(stmt_);
}

void SqliteStatement::reset() {
    // The return code is passed over because it only repeats the last step's error, which step has
    // already thrown. The owner is told here too, since a result read only in part may have been
    // holding back its notice.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (owner_) owner_->statement_done();
}

int SqliteStatement::column_count() const { return sqlite3_column_count(stmt_); }

std::string SqliteStatement::column_name(int column) const {
    const char* n = sqlite3_column_name(stmt_, column);
    return n ? n : "";
}

// Ask for the type before reading the value: a read that converts it can change what the engine
// reports.
bool SqliteStatement::is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
bool SqliteStatement::is_text(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_TEXT; }

std::string SqliteStatement::text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    if (!t) return {};
    // The byte count is taken after the text call, so it measures the converted UTF-8 form; zero
    // bytes inside the text are kept.
    return std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

// No type is enforced: Null reads as 0 and a text by its leading digits, so callers who must tell
// these apart ask is_null or is_text first.
long long SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::type_name(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: return "integer";
        case SQLITE_FLOAT: return "real";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "blob";
        default: return "null";
    }
}

SqliteDb::SqliteDb(const std::filesystem::path& file, Mode mode) : path_(file) {
    int flags = mode == Mode::ReadOnly    ? SQLITE_OPEN_READONLY
                : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                                          : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (const int rc = sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        std::string msg = "cannot open the database " + file.string();
        int system_error = 0;
        if (db_) {
            msg += ": ";
            msg += sqlite3_errmsg(db_);
            system_error = sqlite3_system_errno(db_);
            // The engine usually hands out a connection even when opening fails. It must be closed
            // here, after its message and error number are read, because a throwing constructor
            // gets no destructor call.
            sqlite3_close(db_);
        }
        throw SqliteError(msg, rc, system_error, file.string());
    }
    // A lock held by another connection is waited for up to 2000 ms before the engine reports
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    // A collation belongs to one connection and must be registered before any SQL that names it is
    // run.
    sqlite3_create_collation(db_, "ru", SQLITE_UTF8, nullptr, collate);
    // Opening is lazy: read the schema now so that a file that is no database
    // is reported here and not at the first query.
    try {
        exec("SELECT count(*) FROM sqlite_master");
    } catch (const SqliteError& e) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("cannot open the database " + file.string() + ": " + e.what(), e.code(), e.system_error(),
                          file.string());
    }
}

SqliteDb::~SqliteDb() {
    // The cached statements are finalized first, because sqlite3_close refuses to close a
    // connection that still has statements. Those handed out by prepare must be gone by then as
    // well.
    cache_.clear();
    if (db_) sqlite3_close(db_);
}

SqliteStatement& SqliteDb::prepare_cached(const std::string& sql) {
    // The exact SQL text is the key, and entries stay until the connection ends, so the reference
    // remains valid that long. Fetching the same text again while its rows are being read restarts
    // that very statement.
    auto it = cache_.find(sql);
    if (it == cache_.end()) it = cache_.emplace(sql, std::make_unique<SqliteStatement>(db_, sql, this)).first;
    it->second->reset();
    return *it->second;
}

std::unique_ptr<SqliteStatement> SqliteDb::prepare(std::string_view sql) {
    return std::make_unique<SqliteStatement>(db_, sql, this);
}

void SqliteDb::exec(const std::string& sql) {
    char* err = nullptr;
    // Several statements separated by semicolons run in order, up to the first that fails. The
    // error text is allocated by the engine and is copied into the message before it is freed.
    if (const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err); rc != SQLITE_OK) {
        std::string msg = "cannot run \"" + sql + "\": " + (err ? err : "unknown error");
        sqlite3_free(err);
        throw SqliteError(msg, rc, sqlite3_system_errno(db_), file_of(db_));
    }
    // After a COMMIT run through here, the changes counted during the transaction are reported.
    statement_done();
}

void SqliteDb::on_rows_changed(std::function<void()> changed) {
    rows_changed_ = std::move(changed);
    // Starting from the present count keeps earlier changes from being reported to the new
    // callback.
    changes_told_ = sqlite3_total_changes64(db_);
}

void SqliteDb::statement_done() {
    // Autocommit is off inside a transaction; the counter keeps the changes until a later call
    // finds it on again.
    if (!rows_changed_ || sqlite3_get_autocommit(db_) == 0) return;
    // A statement still under way keeps the change from the file until it is
    // done with: told then.
    for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
        if (sqlite3_stmt_busy(st)) return;
    const long long changes = sqlite3_total_changes64(db_);
    if (changes == changes_told_) return;
    // Stored before the callback runs, so that a query it makes on this connection does not call
    // it again. With 5 told and three rows inserted in one transaction, the counter reaches 8 and
    // a single call follows the commit.
    changes_told_ = changes;
    rows_changed_();
}

bool SqliteDb::has_table(const std::string& table) {
    auto& st = prepare_cached("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    st.bind(1, table);
    bool found = st.step();
    // At most one row is read, so the statement may still be under way; the reset ends its read of
    // the database.
    st.reset();
    return found;
}

bool SqliteDb::has_column(const std::string& table, const std::string& column) {
    auto& st = prepare_cached("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    st.bind(1, table).bind(2, column);
    bool found = st.step();
    st.reset();
    return found;
}

long long SqliteDb::last_insert_rowid() const { return sqlite3_last_insert_rowid(db_); }

std::string database_cause(const std::exception& failure, bool writing) {
    const auto* engine = dynamic_cast<const SqliteError*>(&failure);
    if (!engine) return error_words::kGeneralCause;
    // Where a system call failed under the engine (a file that cannot be
    // opened, a write that cannot be done), its error number says why; the
    // other codes say it themselves, whatever error number an earlier call
    // left behind.
    const int system_error = engine->system_error();
    switch (engine->code()) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            if (system_error != 0)
                if (std::optional<std::string> words = error_words::file_cause(system_error, engine->file(), writing))
                    return *words;
            // An I/O error that found no words above gets the general phrase, while a file that
            // cannot be opened goes on to the cases below and is reported as missing rights.
            if (engine->code() == SQLITE_IOERR) break;
            [[fallthrough]];
        case SQLITE_READONLY:
        case SQLITE_PERM:
        // SQLITE_READONLY arises from an attempt to write, so it is worded as a write whatever the
        // caller passed.
        case SQLITE_AUTH: return *error_words::cause(EACCES, writing || engine->code() == SQLITE_READONLY);
        case SQLITE_FULL: return *error_words::cause(ENOSPC);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return error_words::kDatabaseBusy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return error_words::kDatabaseDamaged;
        default: break;
    }
    return error_words::kGeneralCause;
}

std::string quoted_database(const std::filesystem::path& file) {
    std::error_code ec;
    // Also resolves a path whose last parts do not exist; on an error the path is shown as given.
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
    return "«" + (ec || real.empty() ? file : real).string() + "»";
}

std::string database_failure_message(const std::string& what, const std::exception& failure, bool writing) {
    const std::string message = what + ": " + database_cause(failure, writing) + ".";
    failure_log::write(message, failure.what());
    return message;
}
