// The start-up runs the real manager container: once the application layer has reported progress 70 the
// analytics record holds "Loading_Complete" with the session's ids, and a reset starts a fresh set of
// managers.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/StartupTestSupport.h"
#include "app/shell/AppController.h"
#include "app/startup/InitializerManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/session/SessionManager.h"
#include "support/engine/TempDir.h"

namespace app_testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The names of the events in a JSON-lines analytics record, in order.
std::vector<nlohmann::json> RecordedEvents(const std::string& file) {
    // Whole event objects are kept, not just names, because the tests also read their parameters.
    std::vector<nlohmann::json> out;
    std::istringstream lines(testing_support::TempDir::Read(file));
    for (std::string line; std::getline(lines, line);) {
        // Parsing an empty string throws, so blank lines are passed over; a malformed line still
        // throws and fails the test.
        if (line.empty())
            continue;
        nlohmann::json j = nlohmann::json::parse(line);
        // A line without a type falls back to an empty string and is left out, where a plain
        // lookup would not do for a missing key.
        if (j.value("type", "") == "event")
            out.push_back(j);
    }
    return out;
}
// Keeps the record's order and any duplicates, so positions in the result can be compared.
std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(e["name"]);
    return out;
}

using ManagerStartup = StartupWorld;

TEST_F(ManagerStartup, LoadingCompleteIsRecordedByTheApplicationLayerWithTheSessionIds) {
    const std::string record = DataDir() + "/analytics.jsonl";
    std::vector<std::string> at60, at70;
    Start();
    // Added after Start, which has to have created the manager, and before RunToReady plays the
    // frames in which steps 60 and 70 finish.
    app::InitializerManager::Instance()->InitializerReadyEvent.Add(
        [&](app::InitializerManager*, const app::InitializerReadyEventArgs& e) {
            // The file is read inside the handler, at the moment of the report. Read after the
            // run, both lists would hold the same events and could not show that the event arrived
            // between 60 and 70.
            if (e.InitializerInfo.ProcessValue == 60)
                at60 = Names(RecordedEvents(record));
            if (e.InitializerInfo.ProcessValue == 70)
                at70 = Names(RecordedEvents(record));
        });
    ASSERT_TRUE(RunToReady());
    EXPECT_THAT(at60, Not(Contains("Loading_Complete")));
    EXPECT_THAT(at70, Contains("Loading_Complete"));
    EXPECT_TRUE(AppManagerContainer::Instance()->IsAllManagersReady());

    const SessionManager* session = AppManagerContainer::Instance()->Session();
    for (const auto& e : RecordedEvents(record)) {
        // Only these two events are compared with the live session; the others may carry different
        // parameters.
        if (e["name"] != "Loading_Complete" && e["name"] != "Session_Start")
            continue;
        EXPECT_EQ(e["parameters"]["Player_Id"], session->PlayerId()) << e.dump();
        EXPECT_EQ(e["parameters"]["Session_Id"], session->SessionId()) << e.dump();
    }
    // The names are held in one vector because both iterators must come from the same container to
    // be compared.
    const auto names = Names(RecordedEvents(record));
    const auto start = std::find(names.begin(), names.end(), "Session_Start");
    const auto loaded = std::find(names.begin(), names.end(), "Loading_Complete");
    // A missing Session_Start gives the end iterator, which is less than nothing here, so the
    // check fails then too.
    EXPECT_LT(start, loaded);
}

TEST_F(ManagerStartup, AResetEndsTheManagersAndTheNextStartBuildsAFreshSet) {
    Start();
    ASSERT_TRUE(RunToReady());
    const SessionManager* first = AppManagerContainer::Instance()->Session();
    // The ids are copied out before the reset, as the first session must not be read through its
    // pointer once its managers have ended.
    const std::string firstSession = first->SessionId();
    const std::string player = first->PlayerId();
    app::AppController::Instance()->ResetApp();
    ASSERT_TRUE(RunToReady());
    const SessionManager* second = AppManagerContainer::Instance()->Session();
    EXPECT_TRUE(AppManagerContainer::Instance()->IsAllManagersReady());
    // The session id belongs to one run of the managers and must change, while the player id must
    // carry over.
    EXPECT_NE(second->SessionId(), firstSession);
    EXPECT_EQ(second->PlayerId(), player);
}

TEST(ManagerStartupExecutable, AHeadlessStartRecordsLoadingCompleteAfterProgress70) {
    testing_support::TempDir dir;
    const std::string err = dir / "stderr.txt";
    // The dummy drivers let SDL run without a display or sound device. At 0.02 s a frame, 200
    // frames give the start-up 4 s of game time.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + STRIDEMIX_EXE +
                            "' --headless --fixed-dt 0.02 --frames 200 --log-level debug --data-dir '" +
                            (dir / "data") + "' >/dev/null 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first; a crash
    // shows the captured log.
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << testing_support::TempDir::Read(err);
    EXPECT_THAT(testing_support::TempDir::Read(err), ::testing::HasSubstr("Loading progress: 70"));
    const auto events = RecordedEvents(dir / "data/analytics.jsonl");
    EXPECT_THAT(Names(events), Contains("Loading_Complete"));
    for (const auto& e : events)
        if (e["name"] == "Loading_Complete") {
            // The conversion to a string throws if the parameter is missing or is not text, which
            // also fails the test.
            const std::string player = e["parameters"]["Player_Id"];
            const std::string session = e["parameters"]["Session_Id"];
            EXPECT_EQ(player.size(), 36u);
            EXPECT_EQ(session.size(), 36u);
        }
}

}  // namespace
}  // namespace app_testing
