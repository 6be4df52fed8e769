/*
 * Checks how the logger filters channels, formats lines, keeps them in a bounded store and writes
 * them to disk. Logging goes through static ZLogger calls, so configurations and kept lines are
 * shared between tests; the fixture clears them, the world and the clock before and after. Channel
 * tests first add a LoggerFactory component, which registers the shipped channels, and then
 * compare console output with the kept lines. The ring and file tests skip registration and push
 * lines straight in with AddLog.
 */
#include "framework/log/ZLogger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "framework/log/LoggerFactory.h"

namespace framework {
namespace {

using engine::ConsoleLevel;
using namespace std::chrono;

class ZLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        ZLogger::ResetForTests();
        // 2024-05-01 10:00:00 UTC
        engine::Clock::SetFixed(engine::SysMicros{sys_days{year{2024} / 5 / 1} + hours{10}});
    }
    void TearDown() override {
        engine::Clock::UseSystem();
        ZLogger::ResetForTests();
        engine::Application::ResetWorld();
    }
    // No frame is stepped here: callers rely on the channels being registered by the time
    // AddComponent returns.
    static void StartLoggerComponent() {
        engine::GameObject::Create("Logger")->AddComponent<LoggerFactory>();
    }
};

TEST_F(ZLoggerTest, ShippedRegistrationEnablesOnlyTheTestChannelWithItsColours) {
    StartLoggerComponent();
    struct Case {
        const char* channel;
        const char* colour;
        bool enabled;
    };
    const Case cases[] = {
        {"DefaultLog", "808080FF", false},     {"AddressablesLog", "FFEB04FF", false},
        {"InitializerLog", "00FFFFFF", false}, {"RepositoryLog", "00FF00FF", false},
        {"ServiceLog", "0000FFFF", false},     {"ManagerLog", "0000FFFF", false},
        {"ModuleLog", "FF00FFFF", false},      {"TutorialLog", "00FFFFFF", false},
        {"EventLog", "808080FF", false},       {"TestLog", "00FFFFFF", true},
    };
    // Must stop the test on a mismatch, because the loop indexes LogConfigs() with positions taken
    // from cases.
    ASSERT_EQ(ZLogger::LogConfigs().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(ZLogger::LogConfigs()[i].Name, c.channel);
        EXPECT_EQ(ZLogger::AllowLog(c.channel), c.enabled);
        // The opening tag is 17 characters: 8 for "<color=#", 8 hex digits and the closing ">".
        EXPECT_EQ(ZLogger::GetLogText("x", c.channel).substr(0, 17),
                  std::string("<color=#") + c.colour + ">");
    }

    engine::ConsoleCapture console;
    // Even an Error is dropped on a disabled channel: the channel's state wins over the level, for
    // the console and the kept lines alike.
    ZLogger::Log("quiet", "DefaultLog", LogLevel::Error);
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(ZLogger::KeptLines().empty());
}

TEST_F(ZLoggerTest, TestChannelLineIsColourTaggedAndKept) {
    StartLoggerComponent();
    engine::ConsoleCapture console;
    ZLogger::Log("Horse ready", "TestLog", LogLevel::Log);

    // The colour tag closes before the message, so the time and channel are tinted and the message
    // is not.
    const std::string expected = "<color=#00FFFFFF>[2024-05-01 10:00:00]-TestLog: </color>Horse ready";
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].level, ConsoleLevel::Log);
    EXPECT_EQ(console.Lines()[0].text, expected);
    ASSERT_EQ(ZLogger::KeptLines().size(), 1u);
    EXPECT_EQ(ZLogger::KeptLines()[0], expected);
}

TEST_F(ZLoggerTest, UnknownChannelWarnsOnceAndKeepsNothing) {
    StartLoggerComponent();
    engine::ConsoleCapture console;
    ZLogger::Log("lost", "testlog");  // names are case-sensitive
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].level, ConsoleLevel::Warning);
    // The warning takes the place of the message; "lost" itself is neither printed nor kept.
    EXPECT_EQ(console.Lines()[0].text, "LogConfig can't be found: Name: testlog");
    EXPECT_TRUE(ZLogger::KeptLines().empty());
}

// Runs one message per level through the enabled channel. Exception arrives as a plain Log line,
// and Assert leaves the console empty, so its kind in the table is never compared.
TEST_F(ZLoggerTest, LevelsReachTheConsoleAsTheirKindAndAssertIsKeptButNotPrinted) {
    StartLoggerComponent();
    struct Case {
        LogLevel level;
        bool printed;
        ConsoleLevel kind;
    };
    const Case cases[] = {
        {LogLevel::Error, true, ConsoleLevel::Error},     {LogLevel::Assert, false, ConsoleLevel::Log},
        {LogLevel::Warning, true, ConsoleLevel::Warning}, {LogLevel::Log, true, ConsoleLevel::Log},
        {LogLevel::Exception, true, ConsoleLevel::Log},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // A fresh capture per pass starts empty, whereas kept lines pile up over the loop and need
        // the count taken beforehand.
        engine::ConsoleCapture console;
        std::size_t keptBefore = ZLogger::KeptLines().size();
        ZLogger::Log("message", "TestLog", c.level);
        EXPECT_EQ(ZLogger::KeptLines().size(), keptBefore + 1);
        ASSERT_EQ(console.Lines().size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_EQ(console.Lines()[0].level, c.kind);
        }
    }
}

// The store holds 10000 lines and then overwrites from slot 0 on. KeptLines() and GetAllLogs()
// give slot order, not age, so after a wrap the newest lines stand before the oldest.
TEST_F(ZLoggerTest, RingReplacesTheOldestLinesOnceFull) {
    // The instance reads the same store that the static AddLog fills.
    ZLogger logger;
    EXPECT_EQ(logger.GetAllLogs(), "");
    for (int i = 1; i <= 10000; ++i)
        ZLogger::AddLog("line " + std::to_string(i));
    ASSERT_EQ(ZLogger::KeptLines().size(), 10000u);
    EXPECT_EQ(ZLogger::KeptLines()[0], "line 1");

    ZLogger::AddLog("line 10001");
    EXPECT_EQ(ZLogger::KeptLines().size(), 10000u);
    EXPECT_EQ(ZLogger::KeptLines()[0], "line 10001");
    EXPECT_EQ(ZLogger::KeptLines()[1], "line 2");

    ZLogger::AddLog("line 10002");
    EXPECT_EQ(ZLogger::KeptLines().size(), 10000u);
    EXPECT_EQ(ZLogger::KeptLines()[1], "line 10002");
    EXPECT_EQ(ZLogger::KeptLines()[2], "line 3");
    EXPECT_EQ(ZLogger::KeptLines()[9999], "line 10000");

    std::string all = logger.GetAllLogs();
    // 11 + 11 + 7 characters cover three lines with their breaks, and "lin" makes 32.
    EXPECT_EQ(all.substr(0, 32), "line 10001\nline 10002\nline 3\nlin");
    EXPECT_EQ(all.substr(all.size() - 11), "\nline 10000");
}

TEST_F(ZLoggerTest, FirstEntryOfANameGovernsUntilItIsUnregistered) {
    StartLoggerComponent();
    ZLogger logger;
    // A duplicate name is accepted but queued behind the first entry, so the channel stays enabled
    // and cyan.
    logger.RegisterLogConfig({"TestLog", ZLogState::Disable, {1, 0, 0, 1}});
    EXPECT_TRUE(ZLogger::AllowLog("TestLog"));
    EXPECT_EQ(ZLogger::GetLogText("", "TestLog").substr(0, 17), "<color=#00FFFFFF>");

    // Removes just the first match; the disabled red entry then takes over, hence FF0000FF.
    logger.UnRegisterLogConfig("TestLog");
    EXPECT_FALSE(ZLogger::AllowLog("TestLog"));
    EXPECT_EQ(ZLogger::GetLogText("", "TestLog").substr(0, 17), "<color=#FF0000FF>");

    // A second logger component lines the shipped set up again behind the first: nothing changes.
    engine::GameObject::Create("Logger 2")->AddComponent<LoggerFactory>();
    EXPECT_FALSE(ZLogger::AllowLog("TestLog"));
    EXPECT_FALSE(ZLogger::AllowLog("DefaultLog"));
}

TEST_F(ZLoggerTest, WriteAllLogsAppendsToLogFileInTheDataFolder) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "zlogger_file_test";
    // Writing appends, so a file left by an aborted run would spoil the exact comparison below.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(engine::Paths::SetPersistentDataPath(dir.string()));
    ZLogger logger;
    EXPECT_EQ(logger.GetLogFilePath(), engine::Paths::PersistentDataPath() + "/Log.txt");
    EXPECT_THROW(logger.ReadFromLogTextFile(), std::runtime_error);

    ZLogger::AddLog("first");
    ZLogger::AddLog("second");
    logger.WriteAllLogsToTextFile();
    ZLogger::AddLog("third");
    logger.WriteAllLogsToTextFile();

    // Writing does not empty the store: the second call appends "first" and "second" again along
    // with "third".
    EXPECT_EQ(logger.ReadFromLogTextFile(), "first\nsecond\nfirst\nsecond\nthird\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace framework
