/*
 * Keeps preference rows in a SQLite file and sorts a failed open into damaged, busy or
 * unavailable. Open runs TryOpen and, on damage, closes the handle, renames the file through
 * MoveAside and runs TryOpen once more on a fresh file; Reopen makes a single attempt on the path
 * that Open stored. A failing TryOpen can leave db_ and some rows behind, so both callers close
 * and clear. Write applies a batch of changes in one transaction on the same handle.
 */
#include "engine/core/PrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Long enough to ride out another process's commit, short enough not to hang start-up.
constexpr int kBusyTimeoutMs = 2000;

// Contents that SQLite cannot read as a database, or that are not this store's table.
bool IsDamage(int rc, bool schemaStep) {
    // Extended codes carry the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    // The generic SQLITE_ERROR counts as damage only in a schema step, where it can mean that a
    // prefs table exists with other columns.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (schemaStep && primary == SQLITE_ERROR);
}

// On failure raw stays null, and unique_ptr does not call its deleter on null, so the result can
// be dropped without a check; callers test rc.
Statement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw, &sqlite3_finalize);
}

void BindText(sqlite3_stmt* st, int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so text must stay alive
    // and unchanged until the statement has been stepped.
    sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* st, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, index));
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. SQL NULL becomes an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, index))) : std::string();
}

// Type codes in the file; fixed, whatever the order of the enumeration.
int TypeCode(PlayerPrefs::Type type) {
    switch (type) {
        case PlayerPrefs::Type::Int:
            return 0;
        case PlayerPrefs::Type::Float:
            return 1;
        case PlayerPrefs::Type::String:
            return 2;
    }
    return -1;
}

bool ToType(sqlite3_stmt* st, int index, PlayerPrefs::Type& out) {
    // SQLite lets a column hold other types than the declared one. Without this test a text such
    // as "abc" would be converted to 0 and pass for an Int.
    if (sqlite3_column_type(st, index) != SQLITE_INTEGER) return false;
    switch (sqlite3_column_int64(st, index)) {
        case 0:
            out = PlayerPrefs::Type::Int;
            return true;
        case 1:
            out = PlayerPrefs::Type::Float;
            return true;
        case 2:
            out = PlayerPrefs::Type::String;
            return true;
        default:
            return false;
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    // += adds to the file name without a separator, so "prefs.db" and "-journal" give
    // "prefs.db-journal", the name SQLite itself uses.
    std::filesystem::path out = p;
    out += suffix;
    return out;
}
}  // namespace

PrefsDatabase::~PrefsDatabase() {
    Close();
}

void PrefsDatabase::Close() {
    // Statements must be finalized first, or sqlite3_close refuses with SQLITE_BUSY. TryOpen and
    // Write keep theirs in local scopes, which have ended by the time this runs.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsDatabase::Open(const std::filesystem::path& file, std::vector<PlayerPrefs::Entry>& rows) {
    Close();
    file_ = file;
    std::string error;
    OpenResult result = TryOpen(rows, error);
    if (result == OpenResult::Damaged) {
        // The handle goes before the rename: Windows may refuse to rename an open file, and
        // elsewhere the connection would stay on the moved one.
        Close();
        // A second Damaged result is not moved aside again; it ends below as a logged error.
        result = MoveAside(error) ? TryOpen(rows, error) : OpenResult::Unavailable;
    }
    busy_ = result == OpenResult::Busy;
    if (result == OpenResult::Ok) return true;
    Close();
    rows.clear();
    if (busy_) {
        Log::Warning("preferences file ", file_.string(), " is in use (", error, "); saving will try again");
        return false;
    }
    Log::Error("cannot open preferences file ", file_.string(), ": ", error);
    return false;
}

// Unlike Open, this leaves a damaged file where it is and logs no failure of its own; the reason
// goes back in error.
bool PrefsDatabase::Reopen(std::vector<PlayerPrefs::Entry>& rows, std::string& error) {
    Close();
    OpenResult result = TryOpen(rows, error);
    busy_ = result == OpenResult::Busy;
    if (result == OpenResult::Ok) return true;
    Close();
    rows.clear();
    return false;
}

PrefsDatabase::OpenResult PrefsDatabase::TryOpen(std::vector<PlayerPrefs::Entry>& rows, std::string& error) {
    rows.clear();
    int rc =
        sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code, bool schemaStep) {
        // sqlite3_open_v2 normally yields a handle even when it fails, and the handle has the
        // fuller message. It is null when memory for it ran out, hence the fallback on the code.
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) return OpenResult::Busy;
        return IsDamage(code, schemaStep) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc, false);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Opening reads little of the file, so contents that are no database tend to show up only
    // here.
    Statement check = Prepare(db_, "PRAGMA integrity_check", rc);
    if (rc != SQLITE_OK) return fail(rc, false);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc, false);
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // one is enough for the message.
    if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        error = "integrity check failed: " + verdict;
        return OpenResult::Damaged;
    }
    // Finalizes the check, whose unfinished read would stand in the way of the journal mode
    // change.
    check.reset();

    // A rollback journal with full sync: a commit is on disk when it returns, and a process killed
    // mid-commit leaves a hot journal that restores the previous state on the next open.
    // Setting the mode also undoes a WAL mode left in the file by another tool.
    rc = sqlite3_exec(
        db_,
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, true);

    // CREATE TABLE IF NOT EXISTS accepts a prefs table of another shape, so a missing column is
    // first noticed when this is prepared.
    Statement select = Prepare(db_, "SELECT key, type, value FROM prefs ORDER BY key", rc);
    if (rc != SQLITE_OK) return fail(rc, true);
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        PlayerPrefs::Entry e{ColumnText(select.get(), 0), PlayerPrefs::Type::Int,
                             ColumnText(select.get(), 2)};
        if (!ToType(select.get(), 1, e.type) || sqlite3_column_type(select.get(), 2) != SQLITE_TEXT) {
            Log::Warning("preferences file ", file_.string(), ": key \"", e.key,
                         "\" has an unknown type or value; ignored (left in the file)");
            continue;
        }
        rows.push_back(std::move(e));
    }
    // The loop also ends on a read error, with the rows read so far still in the vector; only
    // SQLITE_DONE means the table was read to its end.
    if (rc != SQLITE_DONE) return fail(rc, true);
    return OpenResult::Ok;
}

bool PrefsDatabase::MoveAside(const std::string& reason) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // Seconds alone can repeat, so a counter tells copies apart: ".damaged-100" is followed by
    // ".damaged-100.2".
    std::string stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::filesystem::path aside = WithSuffix(file_, ".damaged-" + stamp);
    std::error_code ec;
    // Never overwrite an earlier damaged copy.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = WithSuffix(file_, ".damaged-" + stamp + "." + std::to_string(n));
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Error("preferences file ", file_.string(), " is damaged (", reason,
                   ") and cannot be moved aside to ", aside.string(), ": ", ec.message());
        return false;
    }
    // A journal belongs to the damaged file; left behind, SQLite would replay it into the fresh store.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        // The suffix goes after the new name, as in "prefs.db.damaged-100-journal", so the copy
        // and its journal still belong together for SQLite.
        std::filesystem::path from = WithSuffix(file_, companion);
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, WithSuffix(aside, companion), ec);
        if (ec) Log::Error("cannot move ", from.string(), " aside: ", ec.message());
    }
    Log::Warning("preferences file ", file_.string(), " is damaged (", reason, "); moved aside to ",
                 aside.string(), ", starting with empty preferences");
    return true;
}

bool PrefsDatabase::Write(bool clearAll, const std::vector<std::string>& removed,
                          const std::vector<PlayerPrefs::Entry>& written, std::string& error) {
    if (!db_) {
        error = "the file could not be opened";
        return false;
    }
    // The statements live inside this lambda, so they are finalized on its early returns too,
    // before the ROLLBACK below.
    auto run = [&]() -> bool {
        // IMMEDIATE takes the write lock at once, so another writer is waited for here, up to the
        // busy timeout, and not halfway through the changes.
        int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK && clearAll)
            rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return false;
        Statement del = Prepare(db_, "DELETE FROM prefs WHERE key = ?1", rc);
        if (rc != SQLITE_OK) return false;
        // Removals come before writes, so a key found in both lists ends up written.
        for (const std::string& key : removed) {
            BindText(del.get(), 1, key);
            if (sqlite3_step(del.get()) != SQLITE_DONE) return false;
            // A stepped statement must be reset before it takes new bindings; without this the
            // next bind would fail with SQLITE_MISUSE.
            sqlite3_reset(del.get());
        }
        Statement put = Prepare(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", rc);
        if (rc != SQLITE_OK) return false;
        for (const PlayerPrefs::Entry& e : written) {
            BindText(put.get(), 1, e.key);
            sqlite3_bind_int(put.get(), 2, TypeCode(e.type));
            BindText(put.get(), 3, e.value);
            if (sqlite3_step(put.get()) != SQLITE_DONE) return false;
            sqlite3_reset(put.get());
        }
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    if (run()) return true;
    // Read before the ROLLBACK, which would replace the message.
    error = sqlite3_errmsg(db_);
    // Autocommit is on when no transaction is open: BEGIN failed, or SQLite has already rolled
    // back by itself, as it may on a full disk.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace engine
