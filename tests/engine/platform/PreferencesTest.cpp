// The preferences store: values across reopen and crashes, kinds, batches all-or-nothing, and a file
// that is not a database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/Preferences.h"
#include "support/engine/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::PreferencesStore;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::TempDir;

// Each test works on one database path in its own temporary folder. The path is built from dir, so
// dir has to stay declared before it.
class Prefs : public ::testing::Test {
protected:
    // Opens the same path each time, so a call made after closing the earlier store reads what
    // that one left on disk. A failed open is recorded with its error text and gives back the null
    // pointer.
    std::unique_ptr<PreferencesStore> Open() {
        std::string error;
        auto store = PreferencesStore::Open(path, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    TempDir dir;
    std::string path = dir / "prefs.sqlite3";
};

TEST_F(Prefs, ValuesSurviveReopen) {
    // The quotes, semicolon and comment mark would break or change an SQL statement with the key
    // pasted into it, so this passes only when keys are handled as plain data.
    const std::string awkwardKey = "Data/User/it's \"quoted\"; DROP TABLE prefs;--";
    // The NUL is added as a one-character std::string because a literal converted from a char
    // pointer would end there. Reading back "after nul" shows that the length is kept, not found
    // from a terminator.
    const std::string text =
        std::string("line one\nline two \xE2\x9C\x93 ") + std::string(1, '\0') + "after nul";
    {
        auto s = Open();
        ASSERT_TRUE(s->SetInt("Gold", 1234567));
        ASSERT_TRUE(s->SetInt("Negative", -5));
        ASSERT_TRUE(s->SetFloat("Volume", 0.75f));
        ASSERT_TRUE(s->SetString(awkwardKey, text));
        ASSERT_TRUE(s->SetString("Empty", ""));
        ASSERT_TRUE(s->SetString("Gone", "x"));
        ASSERT_TRUE(s->DeleteKey("Gone"));
        ASSERT_TRUE(s->SetInt("Gold", 7));  // overwrite
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("Gold"), 7);
    EXPECT_EQ(s->GetInt("Negative"), -5);
    EXPECT_FLOAT_EQ(s->GetFloat("Volume"), 0.75f);
    EXPECT_EQ(s->GetString(awkwardKey), text);
    EXPECT_TRUE(s->HasKey("Empty"));
    // A stored empty string is a value, so the default must not replace it as it would for a
    // missing key.
    EXPECT_EQ(s->GetString("Empty", "default"), "");
    EXPECT_FALSE(s->HasKey("Gone"));
    // ElementsAre checks the order too: the keys come back sorted (D, E, G, N, V), although Gold
    // was written first and the quoted key fourth.
    EXPECT_THAT(s->Keys(), ElementsAre("Data/User/it's \"quoted\"; DROP TABLE prefs;--", "Empty", "Gold",
                                       "Negative", "Volume"));

    ASSERT_TRUE(s->DeleteAll());
    ASSERT_TRUE(s->Save());
    // The store is closed first, so the next line sees the emptied file through a new one.
    s.reset();
    EXPECT_TRUE(Open()->Keys().empty());
}

TEST_F(Prefs, ReadingAKeyAsAnotherKindGivesTheDefault) {
    auto s = Open();
    s->SetString("S", "12");
    s->SetInt("I", 3);
    s->SetFloat("F", 2.5f);
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Nothing is converted between kinds: the text "12" does not read as the integer 12, nor the
    // integer 3 as 3.0. The defaults differ from the stored values, so a default can't be mistaken
    // for a hit.
    for (const Case& c : {Case{"S", -1, -1.0f, "12"}, Case{"I", 3, -1.0f, "dflt"},
                          Case{"F", -1, 2.5f, "dflt"}, Case{"Missing", -1, -1.0f, "dflt"}}) {
        EXPECT_EQ(s->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_FLOAT_EQ(s->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(s->GetString(c.key, "dflt"), c.asString) << c.key;
    }
    // A key written again with another kind takes the new kind.
    s->SetInt("S", 9);
    EXPECT_EQ(s->GetInt("S"), 9);
    EXPECT_EQ(s->GetString("S", "dflt"), "dflt");
}

TEST_F(Prefs, AWriteThatReturnedSurvivesACrash) {
    // The parent holds no open store at the fork, since an SQLite connection must not be carried
    // into a child process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened directly and not through the fixture, because an expectation that failed in the
        // child would not reach the parent's results. The exit code carries the outcome instead.
        auto s = PreferencesStore::Open(path);
        bool ok = s && s->SetString("Saved", "before the crash") && s->SetInt("Count", 3);
        _exit(ok ? 0 : 1);  // no close, no checkpoint, no destructors
    }
    int status = 0;
    // Waiting comes before the reopening, so the child is surely gone and its writes are judged
    // from the files alone. WIFEXITED is tested first because the exit code means nothing after a
    // death by signal.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto s = Open();
    EXPECT_EQ(s->GetString("Saved"), "before the crash");
    EXPECT_EQ(s->GetInt("Count"), 3);
}

TEST_F(Prefs, BatchWritesAllOrNothing) {
    auto s = Open();
    s->SetString("A", "old a");
    s->SetInt("B", 1);

    ASSERT_TRUE(s->WriteBatch([](PreferencesStore::Batch& b) {
        b.SetString("A", "new a");
        b.SetInt("B", 2);
        b.SetFloat("C", 3.0f);
        // Deleting a key that does not exist counts as success and must not undo the batch.
        b.DeleteKey("Nothing");
    }));
    EXPECT_EQ(s->GetString("A"), "new a");
    EXPECT_EQ(s->GetInt("B"), 2);
    EXPECT_FLOAT_EQ(s->GetFloat("C"), 3.0f);

    // The store pointer is captured by reference, so the same check works on the new store after
    // the reset and reopening below.
    auto unchanged = [&](const char* why) {
        EXPECT_EQ(s->GetString("A"), "new a") << why;
        EXPECT_EQ(s->GetInt("B"), 2) << why;
        EXPECT_FALSE(s->HasKey("D")) << why;
    };
    // The third write fails: the first two are rolled back.
    s->FailWritesAfter(2);
    EXPECT_FALSE(s->WriteBatch([](PreferencesStore::Batch& b) {
        b.SetString("A", "lost");
        b.SetInt("B", 99);
        b.SetString("D", "lost");
        b.DeleteKey("C");
    }));
    // A negative count turns the forced failure off. Left on, it could make the throwing batches
    // below fail for the wrong reason, and the later write of E as well.
    s->FailWritesAfter(-1);
    unchanged("failing write");

    engine::ConsoleCapture console;
    // An exception from the filler does not leave WriteBatch: the batch is undone, the result is
    // false and the exception's text goes to the console.
    EXPECT_FALSE(s->WriteBatch([](PreferencesStore::Batch& b) {
        b.SetString("A", "lost");
        throw std::runtime_error("filler broke");
    }));
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "filler broke"));
    // An int is no std::exception, so this passes only if WriteBatch catches every type that can
    // be thrown.
    EXPECT_FALSE(s->WriteBatch([](PreferencesStore::Batch& b) {
        b.SetInt("B", 99);
        throw 42;
    }));
    unchanged("throwing filler");

    // The store goes on working, and the failed batches left nothing behind on disk either.
    EXPECT_TRUE(s->SetString("E", "after"));
    s.reset();
    s = Open();
    unchanged("reopened");
    EXPECT_EQ(s->GetString("E"), "after");
}

TEST_F(Prefs, FileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    // The text does not start with SQLite's file header, and the padding makes the file several
    // kilobytes long, so it can't pass for an empty new database.
    const std::string garbage =
        "this is no database \x01\x02\x03 but the player's file all the same" + std::string(4096, '\x5a');
    TempDir::Write(path, garbage);

    engine::ConsoleCapture console;
    auto s = Open();
    ASSERT_TRUE(s);
    const std::string aside = s->movedAsidePath();
    EXPECT_THAT(aside, HasSubstr("prefs.sqlite3.unreadable-"));
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(TempDir::Read(aside), garbage) << "the old file is kept as it was";
    // Exactly one line for the whole event, and it has to name both the path that was bad and
    // where the file went.
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].level, engine::ConsoleLevel::Error);
    EXPECT_THAT(console.Lines()[0].text, HasSubstr(path));
    EXPECT_THAT(console.Lines()[0].text, HasSubstr(aside));

    EXPECT_TRUE(s->Keys().empty());
    EXPECT_TRUE(s->SetInt("Fresh", 1));
    s.reset();
    s = Open();
    EXPECT_EQ(s->GetInt("Fresh"), 1);
    // The aside path belongs to a single opening: this one found a good file, so it is empty
    // although an earlier opening moved one.
    EXPECT_TRUE(s->movedAsidePath().empty()) << "a good store is left where it is";
    s.reset();

    // A second bad file moments later never takes the place of the first one.
    TempDir::Write(path, "second bad file" + std::string(2048, '\x11'));
    s = Open();
    ASSERT_TRUE(s);
    EXPECT_NE(s->movedAsidePath(), aside);
    EXPECT_EQ(TempDir::Read(aside), garbage);
    EXPECT_THAT(TempDir::Read(s->movedAsidePath()), HasSubstr("second bad file"));
}

TEST_F(Prefs, StoreThatCannotBeCreatedIsAnErrorNamingThePath) {
    TempDir::Write(dir / "plain-file", "x");
    // A path below a plain file cannot be created whatever the user's rights, so this fails for
    // root as well, where a read-only folder might not.
    const std::string impossible = dir / "plain-file/prefs.sqlite3";
    std::string error;
    EXPECT_EQ(PreferencesStore::Open(impossible, &error), nullptr);
    EXPECT_THAT(error, HasSubstr(impossible));

    engine::ConsoleCapture console;
    // Without an error string to fill, the same failure has to be written to the console.
    EXPECT_EQ(PreferencesStore::Open(impossible), nullptr);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, impossible))
        << "with nobody to tell, the console is told";
}

}  // namespace
