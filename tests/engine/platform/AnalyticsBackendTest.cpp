/*
 * Writes analytics through LocalAnalyticsBackend into a temporary file and reads it back as one
 * JSON object per line. Collection has to be switched on before anything is recorded. Dependency
 * checks and the instance id are answered through callbacks that need Application steps to run,
 * and Simulation switches make those answers fail or stay away.
 */
#include "engine/platform/AnalyticsBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/platform/Simulation.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class AnalyticsBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Simulation::Reset();
        // The process id keeps test processes running at the same time out of each other's folder,
        // and clearing it first removes what an earlier run with the same id left behind.
        dir = fs::temp_directory_path() / ("stridemix-analytics-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "analytics.jsonl").string();
    }
    void TearDown() override {
        Simulation::Reset();
        Application::ResetWorld();
        fs::remove_all(dir);
    }
    // Reads the whole file anew on each call, so records must have reached the disk while the
    // backend is still alive. A file that does not exist yet gives an empty list, and a malformed
    // line throws. The ordered JSON type keeps keys as written, which the order check relies on.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    fs::path dir;
    std::string file;
};

TEST_F(AnalyticsBackendTest, RecordsEventsAsJsonLinesOnlyWhileCollectionIsOn) {
    LocalAnalyticsBackend backend(file);
    backend.LogEvent("Splash_Screen_Shown", {});
    EXPECT_TRUE(Lines().empty());

    backend.SetAnalyticsCollectionEnabled(true);
    backend.SetUserProperty("sign_up_method", "Desktop");
    backend.SetUserId("4f0c3b7e-1111-4222-8333-944455556666");
    backend.LogEvent("Derby_Round_Stats", {{"Analytic_Id", std::int64_t{7}},
                                           {"Elapsed_Duration", 12.5},
                                           {"Booster_Id", std::string("Storm")},
                                           {"Player_Id", std::string("p \"1\"")}});
    auto lines = Lines();
    // The property, the user id and the event make one line each. Switching collection on writes
    // nothing itself, and the event logged while it was off is not written afterwards.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["type"], "user_property");
    EXPECT_EQ(lines[0]["value"], "Desktop");
    EXPECT_EQ(lines[1]["user_id"], "4f0c3b7e-1111-4222-8333-944455556666");
    const auto& e = lines[2];
    EXPECT_EQ(e["name"], "Derby_Round_Stats");
    // The id set earlier is repeated on the event's own line.
    EXPECT_EQ(e["user_id"], "4f0c3b7e-1111-4222-8333-944455556666");
    std::vector<std::string> order;
    for (auto it = e["parameters"].begin(); it != e["parameters"].end(); ++it)
        order.push_back(it.key());
    EXPECT_EQ(order,
              (std::vector<std::string>{"Analytic_Id", "Elapsed_Duration", "Booster_Id", "Player_Id"}));
    // The number types must survive: 7 has to be written as an integer, not as 7.0.
    EXPECT_TRUE(e["parameters"]["Analytic_Id"].is_number_integer());
    EXPECT_DOUBLE_EQ(e["parameters"]["Elapsed_Duration"].get<double>(), 12.5);
    EXPECT_EQ(e["parameters"]["Player_Id"], "p \"1\"");

    backend.SetAnalyticsCollectionEnabled(false);
    backend.LogEvent("Loading_Complete", {});
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(AnalyticsBackendTest, DependencyCheckAnswersLaterAndTheInstanceIdStays) {
    std::vector<DependencyStatus> answers;
    std::string firstId, secondId;
    {
        LocalAnalyticsBackend backend(file, 0.1);
        backend.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
        backend.GetAnalyticsInstanceId([&](std::string id) { firstId = id; });
        // The callback must not run inside the call that registers it, even though the answer is
        // already known to be good.
        EXPECT_TRUE(answers.empty());
        Application::Step(2, 0.1);
        ASSERT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
        // Besides the length, this rules out that the comparison at the end passes with two empty
        // strings.
        ASSERT_EQ(firstId.size(), 36u);

        ASSERT_TRUE(Simulation::Enable("backend-fail"));
        backend.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
        Application::Step(2, 0.1);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_NE(answers[1], DependencyStatus::Available);

        // Clears the failure switch first, so that only the hang is in force for the next check.
        Simulation::Reset();
        ASSERT_TRUE(Simulation::Enable("backend-hang"));
        backend.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
        // A hundred steps of 0.1 make 10 seconds against a delay of 0.1, so an answer that was
        // merely late would have shown up.
        Application::Step(100, 0.1);
        EXPECT_EQ(answers.size(), 2u);
    }
    Simulation::Reset();
    // A second backend on the same file stands for a restart of the game. The first one is already
    // destroyed, so the id has to come from something that outlives it.
    LocalAnalyticsBackend restarted(file, 0.1);
    restarted.GetAnalyticsInstanceId([&](std::string id) { secondId = id; });
    Application::Step(2, 0.1);
    EXPECT_EQ(secondId, firstId);
}

}  // namespace
