/*
 * Takes LocalSessionRecorder through a start before setup, a good setup, a recording and a failed
 * setup. Setup answers on the next Application::Step, and StartRecording has an effect only after
 * that. One console capture spans both recorders, so the final search for the key covers the
 * failure messages too.
 */
#include "engine/platform/SessionRecorder.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

TEST(SessionRecorderTest, RecordsOnlyAfterSetupKeepsTheKeyOutOfTheLogAndLeavesTheGameRandomAlone) {
    Application::ResetWorld();
    Simulation::Reset();
    const std::string key = "0123456789abcdef0123456789abcdef01234567";
    ConsoleCapture console;
    LocalSessionRecorder recorder;
    recorder.StartRecording();
    EXPECT_FALSE(recorder.IsRecording());
    int ok = 0;
    recorder.Setup(key, [&] { ++ok; }, {});
    Application::Step(1, 0.1);
    EXPECT_EQ(ok, 1);
    Random::InitState(42);
    // A separate source with the same seed gives the first number to expect. If StartRecording
    // drew from the game's shared generator, for its session address say, the next line would get
    // the second number.
    const std::uint32_t expected = RandomSource(42).NextU32();
    recorder.StartRecording();
    EXPECT_EQ(Random::Source().NextU32(), expected);
    EXPECT_TRUE(recorder.IsRecording());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(recorder.GetSessionUrl().rfind("session-recording://local/", 0), 0u);
    recorder.StopRecording();
    EXPECT_FALSE(recorder.IsRecording());

    ASSERT_TRUE(Simulation::Enable("session-recording-fail"));
    LocalSessionRecorder failing;
    std::string why;
    failing.Setup(key, {}, [&](const std::string& e) { why = e; });
    Application::Step(1, 0.1);
    EXPECT_FALSE(why.empty());
    for (auto& line : console.Lines())
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    Simulation::Reset();
    Application::ResetWorld();
}

}  // namespace
