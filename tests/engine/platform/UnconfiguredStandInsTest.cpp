// Without product keys the attribution and push stand-ins run unconfigured, the normal case on a
// desktop: one line at info level a run, no warning, and the failure answer the caller waits for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

// Lets the same tests run over services whose Initialize calls take different arguments. The name
// also forms the switch, as in "push" + "-fail", so it must match a name Simulation knows.
struct StandIn {
    const char* name;
    // A part of the text to look for in the log, not the whole line.
    const char* line;
    // Makes one stand-in and returns what starts it without a key (or with one when keyed), counting
    // its failure answers.
    std::function<std::function<void(bool keyed, int& failures)>()> make;
};

// Switches and the world are cleared around each case, so a fault enabled for one service cannot
// reach the next.
class UnconfiguredStandIn : public ::testing::TestWithParam<StandIn> {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Simulation::Reset();
    }
    void TearDown() override {
        Simulation::Reset();
        Application::ResetWorld();
    }
};

TEST_P(UnconfiguredStandIn, SaysItOnceAtInfoLevelAndAnswersWithAFailure) {
    ConsoleCapture console;
    int failures = 0;
    // One object serves all three starts below. Making a new one for each would test something
    // else: whether separate objects share the notice.
    auto start = GetParam().make();
    for (int run = 0; run < 3; ++run)
        start(false, failures);
    Application::Step(1, 0.1);
    // Saying it once must not silence the answers: each of the three starts gets its own failure,
    // so no caller is left waiting.
    EXPECT_EQ(failures, 3);
    int said = 0;
    for (const auto& line : console.Lines()) {
        EXPECT_NE(line.level, ConsoleLevel::Warning) << line.text;
        EXPECT_NE(line.level, ConsoleLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("Initialization failed"), std::string::npos) << line.text;
        if (line.text.find(GetParam().line) != std::string::npos)
            ++said;
    }
    EXPECT_EQ(said, 1);
}

TEST_P(UnconfiguredStandIn, AKeyedServiceThatCannotBeReachedStillWarns) {
    // With a key present the failure has to come from the switch, which is enabled before the
    // start so that Initialize meets it.
    ASSERT_TRUE(Simulation::Enable(std::string(GetParam().name) + "-fail"));
    ConsoleCapture console;
    int failures = 0;
    auto start = GetParam().make();
    start(true, failures);
    Application::Step(1, 0.1);
    EXPECT_EQ(failures, 1);
    // This is the text the unkeyed test forbids, so a missing key and an unreachable service stay
    // distinguishable in the log.
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Initialization failed"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnconfiguredStandIn,
    ::testing::Values(StandIn{"attribution", "[Attribution] Not configured",
                              [] {
                                  // The returned function shares ownership, so the object lives as
                                  // long as the test's start variable and is still there when Step
                                  // delivers the answer.
                                  auto sdk = std::make_shared<LocalAttribution>();
                                  return [sdk](bool keyed, int& failures) {
                                      AttributionConfig config{keyed ? "k3y7oken12ab" : "", "production", ""};
                                      // The counter is held by reference and changed during a
                                      // later Step, so it must outlive the frames; both tests
                                      // declare it before start.
                                      sdk->Initialize(config, {},
                                                      [&failures](const std::string&) { ++failures; });
                                  };
                              }},
                      StandIn{"push", "[Push] Not configured",
                              [] {
                                  // Held by the returned function for the same reason as the
                                  // attribution object; here the key is the app id itself, empty
                                  // when unkeyed.
                                  auto sdk = std::make_shared<LocalPushNotifications>();
                                  return [sdk](bool keyed, int& failures) {
                                      sdk->Initialize(keyed ? "6a1f1c4e-2b3d-4e5f-8a9b-0c1d2e3f4a5b" : "", {},
                                                      [&failures](const std::string&) { ++failures; });
                                  };
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
