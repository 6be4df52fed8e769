/*
 * Keeps the player's settings as typed key and value rows in an SQLite database. Opening checks
 * the file thoroughly; one that is damaged or not a database is moved aside and a new store begins
 * at the same path. Single writes and batches go through one write routine, a batch inside a
 * transaction so that it is applied whole or not at all. The static functions at the end forward
 * to the store currently in use, or to an in-memory one until a store is set.
 */
#include "engine/platform/Preferences.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/Console.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Owns one prepared statement for the length of a scope. If preparing fails, the pointer stays
// null, which the bool test reports and sqlite3_finalize accepts. It must go out of scope before
// its connection is closed.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Stmt() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

// UTC in a form fit for file names, such as "20300131T235959Z": 16 characters, well within the
// buffer.
std::string StampNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// The caller that asks for the reason reports it itself (the executable prints one line and stops).
void Report(const std::string& message, std::string* error) {
    if (error)
        *error = message;
    else
        Console::Error(message);
}

// Extended result codes carry the basic code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, which is SQLITE_CORRUPT.
bool IsNotADatabase(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Closes a connection that could not be set up without the checkpoint a close makes: that checkpoint
// deletes the write-ahead log and its index, and with them the last writes of a file that is then
// moved aside. Left as they are, they go aside with it.
void CloseLeavingTheLog(sqlite3* db) {
    if (db)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}
}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& path, std::string* error) {
    std::unique_ptr<PreferencesStore> store(new PreferencesStore());
    store->_path = path;
    std::string why;
    if (store->Init(&why))
        return store;
    // Init marks damage with this prefix. Other failures, such as a locked file or missing rights,
    // skip this branch, so a sound file is not moved away.
    if (why.rfind("notadb:", 0) == 0) {
        // Keep the player's file for inspection; start over beside it.
        store.reset(new PreferencesStore());
        store->_path = path;
        // rename() replaces its target: never let a second bad file in the same second take the
        // place of the first one.
        std::string stamp = path + ".unreadable-" + StampNow();
        std::string aside = stamp;
        std::error_code ec;
        // A second bad file in the same second gets "-2", the next "-3". The log's name is tested
        // too, because a leftover log alone would also be overwritten.
        for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
            aside = stamp + "-" + std::to_string(n);
        fs::rename(path, aside, ec);
        if (ec) {
            Report("preferences store '" + path +
                       "' is not a database and cannot be moved aside: " + ec.message(),
                   error);
            return nullptr;
        }
        // SQLite finds the log by the database's name, so the old one must not stay beside the new
        // store. Moved under the matching name, it still belongs to the file set aside.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ignored;
            if (fs::exists(path + suffix, ignored))
                fs::rename(path + suffix, aside + suffix, ignored);
        }
        Console::Error("Preferences store '" + path + "' could not be read as a database (" +
                       why.substr(std::string("notadb:").size()) + "); it was moved to '" + aside +
                       "' and a new store was started.");
        store->_movedAside = aside;
        // The second attempt starts from a path that is now free; if it fails as well, its reason
        // replaces the first one in the report below.
        if (store->Init(&why))
            return store;
    }
    Report("cannot open preferences store '" + path + "': " + why, error);
    return nullptr;
}

// The same Init serves here: an in-memory database keeps its own journal mode and answers the WAL
// request without an error.
std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    std::unique_ptr<PreferencesStore> store(new PreferencesStore());
    store->_path = ":memory:";
    std::string why;
    if (!store->Init(&why))
        return nullptr;
    return store;
}

// Every failing path closes the connection and clears _db, so the destructor does not close it a
// second time.
bool PreferencesStore::Init(std::string* error) {
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails. It carries the error text and
    // must still be closed; it is null only when memory ran out.
    if (rc != SQLITE_OK) {
        *error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        if (IsNotADatabase(rc))
            *error = "notadb:" + *error;
        CloseLeavingTheLog(_db);
        _db = nullptr;
        return false;
    }
    // Waits up to two seconds for another connection's lock before giving up. Set before the
    // statements below, since they may need that lock themselves.
    sqlite3_busy_timeout(_db, 2000);
    // SQLite reads the file only when a statement needs it, so a file that is not a database
    // usually fails here and not at the open. NORMAL with a write-ahead log may lose the latest
    // commits in a power cut but keeps the database consistent. The value column has no type, so
    // numbers and text are stored as bound.
    const char* setup[] = {
        "PRAGMA journal_mode=WAL;",
        "PRAGMA synchronous=NORMAL;",
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);",
    };
    for (const char* sql : setup) {
        char* msg = nullptr;
        rc = sqlite3_exec(_db, sql, nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) {
            *error = msg ? msg : sqlite3_errstr(rc);
            sqlite3_free(msg);
            if (IsNotADatabase(rc))
                *error = "notadb:" + *error;
            CloseLeavingTheLog(_db);
            _db = nullptr;
            return false;
        }
    }
    // The table must be ours: a database without it (or with another shape) is not our store.
    // (The probe is finalized at once: a statement still open would keep the close below from closing.)
    const bool ours = static_cast<bool>(Stmt(_db, "SELECT key, kind, value FROM prefs LIMIT 1;"));
    // CREATE TABLE IF NOT EXISTS accepts an existing table of any shape; preparing the SELECT is
    // what proves the columns. The message gets no "notadb:" mark, so such a file stays where it
    // is.
    if (!ours) {
        *error = sqlite3_errmsg(_db);
        CloseLeavingTheLog(_db);
        _db = nullptr;
        return false;
    }
    // A file that cannot be written opens read-only without a word, and every save of the session
    // would fail after it: refuse it here, where the player can still be told.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        *error = "the file cannot be written (read-only)";
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    // Damaged pages do not stop a database from opening: the rows on them would read as absent and
    // later writes fail. The quick check reads every page once; a store that fails it is treated like
    // a file that is not a database.
    std::string damage = QuickCheck();
    // The mark makes Open treat the damage like a foreign file and move it aside.
    if (!damage.empty()) {
        *error = "notadb:the file is damaged: " + damage;
        CloseLeavingTheLog(_db);
        _db = nullptr;
        return false;
    }
    return true;
}

// An empty result means the database passed. Otherwise it holds the first finding, or SQLite's
// error text when the check itself could not run.
std::string PreferencesStore::QuickCheck() const {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check(1);", -1, &st, nullptr);
    std::string result;
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        if (result == "ok")
            result.clear();
        // One line for the console: the check's findings come as several.
        for (char& c : result)
            if (c == '\n')
                c = ' ';
    } else {
        result = sqlite3_errmsg(_db);
    }
    sqlite3_finalize(st);
    return result;
}

PreferencesStore::~PreferencesStore() {
    if (_db)
        sqlite3_close(_db);
}

bool PreferencesStore::Exec(const char* sql) {
    char* msg = nullptr;
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        Console::Error(std::string("Preferences store '") + _path + "': " + (msg ? msg : sqlite3_errstr(rc)));
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// The kind is 'i', 'f' or 's' for a value and 'd' for a deletion. text is read only for 's', so
// the other kinds may pass null. Integers travel as double without loss, since a double holds
// every 32-bit value exactly.
bool PreferencesStore::Put(const std::string& key, char kind, const std::string* text, double number) {
    // A countdown that makes writes fail on purpose: at 2, two writes pass and the third and later
    // ones return false. A negative value turns it off.
    if (_failAfter == 0)
        return false;
    if (_failAfter > 0)
        --_failAfter;
    // The update replaces the kind along with the value, so a key that held a number and now gets
    // text reads as text only.
    Stmt st(_db, kind == 'd'
                     ? "DELETE FROM prefs WHERE key = ?1;"
                     : "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;");
    if (!st)
        return false;
    // The length is passed explicitly, and SQLITE_TRANSIENT makes SQLite take its own copy of the
    // bytes.
    sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (kind != 'd') {
        char k[2] = {kind, 0};
        sqlite3_bind_text(st.s, 2, k, 1, SQLITE_TRANSIENT);
        if (kind == 's')
            sqlite3_bind_text(st.s, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else if (kind == 'i')
            sqlite3_bind_int64(st.s, 3, static_cast<sqlite3_int64>(number));
        else
            sqlite3_bind_double(st.s, 3, number);
    }
    // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
    int rc = sqlite3_step(st.s);
    if (rc != SQLITE_DONE) {
        Console::Error("Preferences store '" + _path + "': write of '" + key +
                       "' failed: " + sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

// Empty when the key is absent and also when the read fails; the getters answer both with the
// caller's default.
std::optional<PreferencesStore::Row> PreferencesStore::Fetch(const std::string& key) const {
    Stmt st(_db, "SELECT kind, value FROM prefs WHERE key = ?1;");
    if (!st)
        return std::nullopt;
    sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_ROW)
        return std::nullopt;
    Row r;
    const unsigned char* kind = sqlite3_column_text(st.s, 0);
    r.kind = kind ? static_cast<char>(kind[0]) : 's';
    r.number = sqlite3_column_double(st.s, 1);
    const unsigned char* text = sqlite3_column_text(st.s, 1);
    // Must follow sqlite3_column_text: the byte count then refers to the UTF-8 text just fetched.
    int n = sqlite3_column_bytes(st.s, 1);
    r.text =
        text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n)) : std::string();
    if (r.kind == 'i')
        r.number = static_cast<double>(sqlite3_column_int64(st.s, 1));
    return r;
}

// The kind must match: a key written with SetFloat gives the default here, with no conversion. The
// other typed getters follow the same rule.
int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    auto r = Fetch(key);
    return r && r->kind == 'i' ? static_cast<int>(r->number) : defaultValue;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    auto r = Fetch(key);
    return r && r->kind == 'f' ? static_cast<float>(r->number) : defaultValue;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto r = Fetch(key);
    return r && r->kind == 's' ? r->text : defaultValue;
}

bool PreferencesStore::SetInt(const std::string& key, int value) {
    return Put(key, 'i', nullptr, value);
}
bool PreferencesStore::SetFloat(const std::string& key, float value) {
    return Put(key, 'f', nullptr, value);
}
bool PreferencesStore::SetString(const std::string& key, const std::string& value) {
    return Put(key, 's', &value, 0);
}
// True for a key of any kind, so a getter of another type may still return its default.
bool PreferencesStore::HasKey(const std::string& key) const {
    return Fetch(key).has_value();
}
bool PreferencesStore::DeleteKey(const std::string& key) {
    return Put(key, 'd', nullptr, 0);
}
// Runs its own statement instead of going through Put, so the write countdown does not apply to
// it.
bool PreferencesStore::DeleteAll() {
    return Exec("DELETE FROM prefs;");
}
// Outside a batch each write is already committed when it returns. This only moves what it can
// from the log into the main file, without waiting for other connections.
bool PreferencesStore::Save() {
    return Exec("PRAGMA wal_checkpoint(PASSIVE);");
}

// Sorted by byte value, SQLite's default, so "Zoo" comes before "apple".
std::vector<std::string> PreferencesStore::Keys() const {
    std::vector<std::string> keys;
    Stmt st(_db, "SELECT key FROM prefs ORDER BY key;");
    while (st && sqlite3_step(st.s) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)));
    return keys;
}

// Batch methods only queue operations; nothing reaches the database until WriteBatch applies them
// in order. If a key is queued twice, the later operation wins.
void PreferencesStore::Batch::SetInt(const std::string& key, int value) {
    _ops.push_back({'i', key, {}, double(value)});
}
void PreferencesStore::Batch::SetFloat(const std::string& key, float value) {
    _ops.push_back({'f', key, {}, double(value)});
}
void PreferencesStore::Batch::SetString(const std::string& key, const std::string& value) {
    _ops.push_back({'s', key, value, 0});
}
void PreferencesStore::Batch::DeleteKey(const std::string& key) {
    _ops.push_back({'d', key, {}, 0});
}

bool PreferencesStore::WriteBatch(const std::function<void(Batch&)>& fill) {
    Batch batch;
    try {
        // Runs before the transaction begins, so an exception from the callback leaves the
        // database untouched.
        fill(batch);
    } catch (const std::exception& e) {
        Console::Error("Preferences store '" + _path + "': batch abandoned: " + e.what());
        return false;
    } catch (...) {
        Console::Error("Preferences store '" + _path + "': batch abandoned.");
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a wait for another writer happens here and not
    // halfway through the batch.
    if (!Exec("BEGIN IMMEDIATE;"))
        return false;
    for (auto& op : batch._ops) {
        // One failed operation undoes those before it, so readers do not see half a batch.
        if (!Put(op.key, op.kind, &op.text, op.number)) {
            Exec("ROLLBACK;");
            return false;
        }
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then be refused;
    // the rollback clears it.
    if (!Exec("COMMIT;")) {
        Exec("ROLLBACK;");
        return false;
    }
    return true;
}

// ---- the game's store ---------------------------------------------------------------------------

namespace {
// Not owned: the store must outlive its use here, or be replaced through Use first.
PreferencesStore* g_store = nullptr;
PreferencesStore& Current() {
    if (!g_store) {
        // Code that runs before start-up opened the real store (tests) still gets a working store.
        static std::unique_ptr<PreferencesStore> fallback = PreferencesStore::OpenInMemory();
        // Created on the first call that needs it and kept until the program ends. Values written
        // to it are not carried over when a real store is set later.
        return *fallback;
    }
    return *g_store;
}
}  // namespace

void Preferences::Use(PreferencesStore* store) {
    g_store = store;
}
// With no store set, this gives the in-memory fallback, so the result does not tell whether Use
// was called.
PreferencesStore* Preferences::Store() {
    return &Current();
}
int Preferences::GetInt(const std::string& key, int def) {
    return Current().GetInt(key, def);
}
float Preferences::GetFloat(const std::string& key, float def) {
    return Current().GetFloat(key, def);
}
std::string Preferences::GetString(const std::string& key, const std::string& def) {
    return Current().GetString(key, def);
}
// The success flag is dropped here and in the other static writers; a caller that needs it can
// write through Store() instead.
void Preferences::SetInt(const std::string& key, int value) {
    Current().SetInt(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Current().SetFloat(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Current().SetString(key, value);
}
bool Preferences::HasKey(const std::string& key) {
    return Current().HasKey(key);
}
void Preferences::DeleteKey(const std::string& key) {
    Current().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Current().DeleteAll();
}
void Preferences::Save() {
    Current().Save();
}

}  // namespace engine
