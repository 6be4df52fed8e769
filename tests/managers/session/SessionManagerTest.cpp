// Sessions: the installation's player id is made once and kept, every session start makes a new
// session id and zeroed counters, and a session end reports the current session (rounded-up duration).
#include <gmock/gmock.h>

#include <regex>

#include "managers/ManagerTestSupport.h"
#include "managers/session/SessionManager.h"

namespace managers_testing {
namespace {

using ::testing::ElementsAre;

using Sessions = ManagerWorld;

// Checks the identifiers, events and log lines SessionManager produces when a session starts and
// ends. The fixture captures sent events and keeps the preferences in which the player id is
// stored. A session normally starts as part of starting the container, so tests that care only
// about the end clear the captured events first. Time moves by advancing the engine clock, which
// makes durations exact.
bool IsUuidText(const std::string& text) {
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, uuid);
}

TEST_F(Sessions, TheFirstSessionOfAnInstallationMakesAndStoresThePlayerIdLaterOnesReuseIt) {
    ASSERT_FALSE(prefs->HasKey("PlayerId"));
    AppManagerContainer* container = StartContainer();
    SessionManager* session = container->Session();
    EXPECT_TRUE(IsUuidText(session->PlayerId()));
    EXPECT_TRUE(IsUuidText(session->SessionId()));
    EXPECT_EQ(prefs->GetString("PlayerId"), session->PlayerId());
    ASSERT_THAT(SentNames(), ElementsAre("Session_Start"));
    EXPECT_THAT(sent[0].ParameterNames(), ElementsAre("Player_Id", "Session_Id"));
    EXPECT_EQ(LogLinesWith("SessionManager.SendSessionStartEvent"), 1);

    // A later launch of the same installation.
    const std::string player = session->PlayerId();
    // Both identifiers are copied before DeInit, and the manager is fetched again after the
    // relaunch instead of through the old pointer.
    const std::string firstSession = session->SessionId();
    container->DeInit();
    container->Init();
    container->Launch();
    EXPECT_EQ(container->Session()->PlayerId(), player);
    EXPECT_NE(container->Session()->SessionId(), firstSession);
}

TEST_F(Sessions, AnEndBeforeAnySessionSendsNothing) {
    // Built outside the container, so no session was ever started and there is no session data.
    SessionManager session;
    session.SendSessionEndEvent();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(LogLinesWith("SessionManager.SendSessionEndEvent: SessionData is NULL!"), 1);
    EXPECT_EQ(session.SessionData(), nullptr);
}

TEST_F(Sessions, TwoEndsWithoutAStartReportTheSameSessionWithAGrowingDuration) {
    SessionManager* session = StartContainer()->Session();
    sent.clear();
    engine::Clock::Advance(std::chrono::seconds(5));
    session->SendSessionEndEvent();
    // The second end counts from the same start: 5 + 2.5 = 7.5 seconds, rounded up to 8.
    engine::Clock::Advance(std::chrono::milliseconds(2500));
    session->SendSessionEndEvent();
    ASSERT_THAT(SentNames(), ElementsAre("Session_End", "Session_End"));
    EXPECT_EQ(sent[0].Integer("Session_Duration"), 5);
    EXPECT_EQ(sent[1].Integer("Session_Duration"), 8);
    EXPECT_EQ(sent[0].Text("Session_Id"), sent[1].Text("Session_Id"));
    EXPECT_EQ(LogLinesWith("SessionManager.SendSessionEndEvent"), 2);
}

}  // namespace
}  // namespace managers_testing
