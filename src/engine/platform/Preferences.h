#pragma once
// The preferences store: a small key-value store on SQLite (WAL). Every Set writes through, so a call
// that returned survives a crash of the game. A batch writes many keys in one transaction: all or none.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class PreferencesStore {
public:
    // Opens (or creates) the store at path. A file that is not a database, or one that fails the quick
    // integrity check, is renamed aside (a console error names both paths) and a fresh store started; a
    // file that cannot be written is refused. Null only when no store can be opened at all;
    // the reason, naming the path, goes to *error when given, else to the console.
    static std::unique_ptr<PreferencesStore> Open(const std::string& path, std::string* error = nullptr);
    // An in-memory store (tests).
    static std::unique_ptr<PreferencesStore> OpenInMemory();
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Writes are already durable; Save checkpoints the log into the main file.
    bool Save();
    std::vector<std::string> Keys() const;

    class Batch {
    public:
        void SetInt(const std::string& key, int value);
        void SetFloat(const std::string& key, float value);
        void SetString(const std::string& key, const std::string& value);
        void DeleteKey(const std::string& key);

    private:
        friend class PreferencesStore;
        struct Op {
            char kind;  // 'i', 'f', 's', or 'd' for delete
            std::string key;
            std::string text;
            double number = 0;
        };
        std::vector<Op> _ops;
    };
    // Fills a batch and writes it in one transaction; false (and nothing written) when any write fails
    // or the filler throws.
    bool WriteBatch(const std::function<void(Batch&)>& fill);

    const std::string& path() const { return _path; }
    // Where an unreadable store file was moved on open (empty when none was).
    const std::string& movedAsidePath() const { return _movedAside; }

    // Tests: make the next writes fail (to check that a failing batch writes nothing).
    void FailWritesAfter(int successfulWrites) { _failAfter = successfulWrites; }

private:
    PreferencesStore() = default;
    bool Init(std::string* error);
    bool Put(const std::string& key, char kind, const std::string* text, double number);
    bool Exec(const char* sql);
    // Empty when the quick integrity check passes, else its first finding.
    std::string QuickCheck() const;
    struct Row {
        char kind;
        std::string text;
        double number;
    };
    std::optional<Row> Fetch(const std::string& key) const;

    sqlite3* _db = nullptr;
    std::string _path;
    std::string _movedAside;
    int _failAfter = -1;
};

// The game's store, for code that reads preferences the way the platform offers them.
struct Preferences {
    static void Use(PreferencesStore* store);
    static PreferencesStore* Store();
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
