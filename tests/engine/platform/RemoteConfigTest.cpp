/*
 * Tests LocalRemoteConfig with a JSON file standing for the server. Values pass through three
 * stages: defaults, then a fetch that completes after the client's delay, then Activate, which
 * makes the fetched values the ones GetValue returns. Callbacks run from Application::Step, so the
 * tests move time forward by hand and count the answers.
 */
#include "engine/platform/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Simulation::Reset();
        dir = fs::temp_directory_path() / ("stridemix-remote-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        server = (dir / "RemoteConfig.json").string();
    }
    void TearDown() override {
        Simulation::Reset();
        Application::ResetWorld();
        fs::remove_all(dir);
    }
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // text is on disk before a fetch can read it.
    void Serve(const std::string& text) { std::ofstream(server, std::ios::trunc) << text; }
    fs::path dir;
    std::string server;
};

TEST_F(RemoteConfigTest, FetchAnswersOnTheMainThreadAfterTheDelayAndActivates) {
    Serve(R"({"Version": "1.2.0", "MaxRetries": 3, "Sale": true})");
    LocalRemoteConfig config(server, 0.5);
    bool defaultsSet = false;
    config.SetDefaults({{"Version", "1.0.0"}, {"Greeting", "hello"}}, [&] { defaultsSet = true; });
    EXPECT_FALSE(defaultsSet);
    Application::Step(1, 0.1);
    EXPECT_TRUE(defaultsSet);
    EXPECT_EQ(config.GetValue("Version"), "1.0.0");

    int answers = 0;
    config.Fetch(0, [&](bool completed) {
        EXPECT_TRUE(completed);
        ++answers;
    });
    EXPECT_EQ(config.lastFetchStatus(), RemoteFetchStatus::Pending);
    // Four steps of 0.1 reach 0.4 seconds, short of the 0.5 delay; the fifth step below reaches
    // it. The step taken before Fetch does not count.
    Application::Step(4, 0.1);
    EXPECT_EQ(answers, 0);
    Application::Step(1, 0.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(config.lastFetchStatus(), RemoteFetchStatus::Success);
    EXPECT_EQ(config.GetValue("Version"), "1.0.0");  // fetched, not yet active

    bool changed = false;
    config.Activate([&](bool c) { changed = c; });
    Application::Step(1, 0.1);
    EXPECT_TRUE(changed);
    EXPECT_EQ(config.GetValue("Version"), "1.2.0");
    EXPECT_EQ(config.GetValue("MaxRetries"), "3");
    EXPECT_EQ(config.GetValue("Sale"), "true");
    // The served file has no Greeting, so activation lays the fetched values over the defaults and
    // does not replace the set.
    EXPECT_EQ(config.GetValue("Greeting"), "hello");
    EXPECT_EQ(config.GetValue("Missing"), "");
    auto all = config.AllValues();
    // Defaults come first in their own order, then new keys in the order served: Version,
    // Greeting, MaxRetries, Sale. Version keeps its place and takes the new value, which puts
    // MaxRetries at index 2.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], (std::pair<std::string, std::string>{"Version", "1.2.0"}));
    EXPECT_EQ(all[2].first, "MaxRetries");
}

TEST_F(RemoteConfigTest, FailuresHangsAndBrokenAnswers) {
    ConsoleCapture quiet;
    struct Case {
        const char* sw;
        const char* served;
        bool answers;
        RemoteFetchStatus status;
    };
    // The first three rows serve a valid empty object, so the outcome comes from the switch alone.
    // The last two have no switch: a top-level array and a nested value are each refused as a
    // failed fetch.
    const Case cases[] = {
        {"remote-config-fail", "{}", true, RemoteFetchStatus::Failure},
        {"offline", "{}", true, RemoteFetchStatus::Failure},
        {"remote-config-hang", "{}", false, RemoteFetchStatus::Pending},
        {nullptr, "[1, 2]", true, RemoteFetchStatus::Failure},
        {nullptr, R"({"Version": {"nested": 1}})", true, RemoteFetchStatus::Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sw ? c.sw : c.served);
        Simulation::Reset();
        if (c.sw) {
            ASSERT_TRUE(Simulation::Enable(c.sw));
        }
        Serve(c.served);
        LocalRemoteConfig config(server, 0.2);
        int answers = 0;
        config.Fetch(0, [&](bool) { ++answers; });
        // Six seconds against a delay of 0.2, so a missing answer means a hang and not a slow one,
        // and a second answer would be counted.
        Application::Step(60, 0.1);
        EXPECT_EQ(answers, c.answers ? 1 : 0);
        EXPECT_EQ(config.lastFetchStatus(), c.status);
    }
}

TEST_F(RemoteConfigTest, NoAnswerArrivesAfterTheClientIsGone) {
    int answers = 0;
    {
        LocalRemoteConfig config(server, 0.2);
        config.Fetch(0, [&](bool) { ++answers; });
        // No file was served in this test, and the callback still comes: it reports that the fetch
        // ended, not that it succeeded.
        Application::Step(1, 0.25);  // due: handed to the main-thread queue this frame
    }
    EXPECT_EQ(answers, 1);
    {
        LocalRemoteConfig config(server, 0.2);
        config.Fetch(0, [&](bool) { ++answers; });
    }
    // The client went away before any frame ran, so its pending answer must be dropped with it.
    // The count stays at 1 well past the delay.
    Application::Step(10, 0.1);
    EXPECT_EQ(answers, 1);
}

}  // namespace
