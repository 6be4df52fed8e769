// The console's copy in the log file: every line that passes the level, with its level prefix and
// without rich-text tags, and a file of the previous run kept once beside it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/ConsoleLogFile.h"
#include "engine/platform/DataFile.h"
#include "support/engine/TempDir.h"

using engine::Console;
using engine::ConsoleLevel;
using engine::ConsoleLogFile;
using testing_support::TempDir;

namespace {

// Checks how console text reaches the log file: first the tag stripping alone, from a table of
// inputs and results, then the whole route from a console call through level, prefix and stripping
// to the bytes on disk. The route test depends on its order: the earlier file is moved aside, the
// new one opened, lines printed, and the file closed before it is read back. The last test covers
// an open that fails.
TEST(ConsoleLogFile, DropsTheRichTextTagsAndKeepsEverythingElse) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=yellow>InitializerManager: StartPhase: PreInit</color>",
         "InitializerManager: StartPhase: PreInit"},
        {"Toggling ConsentGiven to <b>true</b>", "Toggling ConsentGiven to true"},
        {"<size=20><i>big</i></size>", "big"},
        {"<color=#FF0000>red</color> and <color=green>green</color>", "red and green"},
        {"a < b and c > d", "a < b and c > d"},
        {"<colour=red> is not a tag, <color=red without an end",
         "<colour=red> is not a tag, <color=red without an end"},
        {"<board> stays", "<board> stays"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConsoleLogFile::PlainText(c.in), c.out) << c.in;
}

TEST(ConsoleLogFile, WritesThePlainLinesThatPassTheLevelAndKeepsThePreviousRun) {
    TempDir dir;
    const std::string log = dir / "Log.txt";
    const std::string old = dir / "Log.old.txt";
    TempDir::Write(log, "the run before last\n");
    TempDir::Write(old, "older\n");
    // The level is shared by the whole process, so it is saved here and put back for tests that
    // run later.
    const ConsoleLevel level = Console::GetLevel();
    Console::SetLevel(ConsoleLevel::Log);

    // Has to come before Open, while the path still holds the earlier run's text. The move
    // replaces "older", so a single previous run is kept.
    ASSERT_TRUE(engine::DataFile::KeepPreviousRun(log, old));
    ASSERT_TRUE(ConsoleLogFile::Open(log));
    Console::Log("<color=yellow>InitializerManager: StartPhase: Init</color>");
    Console::Warning("a warning");
    Console::Error("an error");
    Console::Debug("not at this level");
    ConsoleLogFile::Close();
    // The level would let this line through, so its absence from the file shows that Close ended
    // the copying.
    Console::Log("after the file is closed");
    Console::SetLevel(level);

    EXPECT_EQ(TempDir::Read(log),
              "InitializerManager: StartPhase: Init\nwarning: a warning\nerror: an error\n");
    EXPECT_EQ(TempDir::Read(old), "the run before last\n");
    // With no file before, nothing is moved.
    TempDir fresh;
    EXPECT_TRUE(engine::DataFile::KeepPreviousRun(fresh / "Log.txt", fresh / "Log.old.txt"));
    EXPECT_FALSE(std::filesystem::exists(fresh / "Log.old.txt"));
}

TEST(ConsoleLogFile, AFileThatCannotBeOpenedSaysWhy) {
    std::string why;
    EXPECT_FALSE(ConsoleLogFile::Open("/nonexistent-folder/Log.txt", &why));
    EXPECT_NE(why.find("/nonexistent-folder/Log.txt"), std::string::npos) << why;
}

}  // namespace
