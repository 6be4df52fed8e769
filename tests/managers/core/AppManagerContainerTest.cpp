// The container drives its seventeen managers through every phase in one fixed order, is ready only
// once all have begun and registered, keeps one instance, and turns pause and resume into the end and
// the start of an analytics session.
#include <gmock/gmock.h>

#include "managers/ManagerTestSupport.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/EventBusManager.h"
#include "managers/session/SessionManager.h"
#include "managers/timer/TimerManager.h"

namespace managers_testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The container is driven with a recording probe in front of each of its managers, so that order,
// phase and readiness can be read from one call list. CreateManagers swaps the probes in during
// Init, each phase appends its calls, and the tests slice the list by phase or by flag. Later
// tests use a plain container and look at analytics events, the console and the bus instead. This
// list both names the probes by their place in the manager list and serves as the expected order,
// so a new manager needs its name inserted at the same position.
const std::vector<std::string> kOrder{"EventBus", "Analytics", "Session", "Popup",  "ToolTip", "Timer",
                                      "Profile",  "Currency",  "Energy",  "Slot",   "Trophy",  "Booster",
                                      "Derby",    "Horse",     "Store",   "Reward", "Tutorial"};

// One hook call on one manager. The flag is stored per call because readiness must hold back
// during every hook, not just between phases.
struct Call {
    std::string phase;
    std::string manager;
    bool ready;
};

// Stands between the container and one of its managers: notes every call, with the ready flag as the
// manager would read it, then passes the call on.
class Probe final : public framework::IZManager<> {
public:
    // The real manager and the call list are borrowed, so both must outlive the probe.
    Probe(std::string name, framework::IZManager<>* real, std::vector<Call>* calls)
        : _name(std::move(name)), _real(real), _calls(calls) {}
    // The comma runs Note before the real hook. The flag is therefore the one in force as the hook
    // starts, and the call is recorded before the manager does its work.
    void Build() override { Note("Build"), _real->Build(); }
    void Begin() override { Note("Begin"), _real->Begin(); }
    void ReBegin() override { Note("ReBegin"), _real->ReBegin(); }
    void Register() override { Note("Register"), _real->Register(); }
    void UnRegister() override { Note("UnRegister"), _real->UnRegister(); }
    void End() override { Note("End"), _real->End(); }

private:
    void Note(const char* phase) {
        // The flag is read through the static instance, so the container under test must already
        // be the one in use when a hook runs.
        _calls->push_back({phase, _name, AppManagerContainer::Instance()->IsAllManagersReady()});
    }
    std::string _name;
    framework::IZManager<>* _real;
    std::vector<Call>* _calls;
};

// Overrides only the creation step, so the phases under test are still run by the container's own
// code.
class ProbedContainer : public AppManagerContainer {
public:
    std::vector<Call> calls;

protected:
    // The base must run first, since it fills the list whose entries are wrapped here. Clearing
    // the old probes allows Init to run more than once on one container, as the launch test does.
    void CreateManagers() override {
        AppManagerContainer::CreateManagers();
        _probes.clear();
        // The reference matters: with a copy, the container would go on calling the managers
        // directly and no call would be noted.
        auto& list = ManagerList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // at() throws if the container has more managers than kOrder has names. A shorter
            // manager list shows up later, when a phase is compared with the full order.
            _probes.push_back(std::make_unique<Probe>(kOrder.at(i), list[i], &calls));
            // The list gets a raw pointer while _probes owns the object. Growth of the vector
            // moves only the unique_ptrs, so pointers handed out earlier stay valid.
            list[i] = _probes.back().get();
        }
    }

private:
    std::vector<std::unique_ptr<Probe>> _probes;
};

class ManagerContainer : public ManagerWorld {
protected:
    ProbedContainer* CreateProbed() {
        return engine::GameObject::Create("AppManagerContainer")->AddComponent<ProbedContainer>();
    }
    // The managers in the order one phase reached them.
    static std::vector<std::string> Phase(const std::vector<Call>& calls, const std::string& phase) {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.phase == phase)
                out.push_back(c.manager);
        return out;
    }
    // Folds neighbouring calls of the same phase into one entry: 17 Build calls followed by 17
    // Begin calls give {"Build", "Begin"}. A phase that started before the previous one had
    // finished would appear more than once, so this also proves that phases do not overlap.
    static std::vector<std::string> Phases(const std::vector<Call>& calls) {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (out.empty() || out.back() != c.phase)
                out.push_back(c.phase);
        return out;
    }
    static std::vector<bool> Ready(const std::vector<Call>& calls) {
        std::vector<bool> out;
        for (const Call& c : calls)
            out.push_back(c.ready);
        return out;
    }
};

TEST_F(ManagerContainer, EveryPhaseRunsOverAllSeventeenManagersInTheFixedOrderAndReadinessFollowsLaunch) {
    ProbedContainer* container = CreateProbed();
    EXPECT_FALSE(container->IsAllManagersReady());
    EXPECT_EQ(container->Session(), nullptr);

    container->Init();
    // Init goes no further than Build; Begin and Register belong to Launch.
    EXPECT_THAT(Phases(container->calls), ElementsAre("Build"));
    EXPECT_FALSE(container->IsAllManagersReady());
    container->Launch();
    EXPECT_TRUE(container->IsAllManagersReady());
    EXPECT_THAT(Phases(container->calls), ElementsAre("Build", "Begin", "Register"));
    for (const char* phase : {"Build", "Begin", "Register"})
        EXPECT_THAT(Phase(container->calls, phase), ElementsAreArray(kOrder)) << phase;
    // Inside every hook, up to the last registration, the managers are not ready yet.
    EXPECT_THAT(Ready(container->calls), Each(false));

    // Emptied so that the next checks see the shutdown calls alone.
    container->calls.clear();
    container->DeInit();
    EXPECT_THAT(Phases(container->calls), ElementsAre("UnRegister", "End"));
    EXPECT_THAT(Phase(container->calls, "UnRegister"), ElementsAreArray(kOrder));
    EXPECT_THAT(Phase(container->calls, "End"), ElementsAreArray(kOrder));
    // De-initialising keeps the managers and the flag; only the next Init clears it.
    EXPECT_TRUE(container->IsAllManagersReady());
    EXPECT_NE(container->Session(), nullptr);
    container->Init();
    EXPECT_FALSE(container->IsAllManagersReady());
}

TEST_F(ManagerContainer, ReBeginWaitsForTheEndOfTheFrame) {
    ProbedContainer* container = CreateProbed();
    container->Init();
    container->Launch();
    // Drops the launch calls, so that an empty list right after ReBegin proves the work was only
    // scheduled.
    container->calls.clear();
    container->ReBegin();
    EXPECT_TRUE(container->calls.empty());
    Frames(1);
    EXPECT_THAT(Phase(container->calls, "ReBegin"), ElementsAreArray(kOrder));
    // The total stays at 17 after three more frames: the request is carried out once, not on every
    // frame.
    Frames(3);
    EXPECT_EQ(container->calls.size(), kOrder.size());
}

TEST_F(ManagerContainer, AnEventRaisedWhileTheManagersBeginReachesNoneOfThem) {
    // The heartbeat starts in its manager's begin; its start handler is attached only at registration.
    AppManagerContainer* container = StartContainer();
    EXPECT_FALSE(console.Contains("[TimerManager] - OnTimerStart"));
    EXPECT_TRUE(container->Timer()->HeartbeatTimer()->IsWorking());
}

TEST_F(ManagerContainer, AfterDeInitTheHeartbeatRunsOnButReachesNobody) {
    AppManagerContainer* container = StartContainer();
    int ticks = 0;
    container->Timer()->TimerManagerTimerTickedEvent.Add(
        [&](TimerManager*, const framework::ZEventArgs&) { ++ticks; });
    // Four frames are enough for one tick, so the eight after DeInit give a running heartbeat time
    // to tick again. The count still stays at 1, because unregistering has cut the link between
    // the timer and the manager's event.
    Frames(4);
    EXPECT_EQ(ticks, 1);
    container->DeInit();
    Frames(8);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(container->Timer()->HeartbeatTimer()->IsWorking());
}

TEST_F(ManagerContainer, PauseAndResumeEndTheSessionAndStartANewOneForTheSamePlayer) {
    AppManagerContainer* early = CreateContainer();
    // A pause before Init finds no session to end and must send nothing.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_TRUE(sent.empty());
    early->Init();
    early->Launch();

    SessionManager* session = early->Session();
    // Both ids are copied, because the same session object carries a new session id after the
    // resume.
    const std::string firstSession = session->SessionId();
    const std::string player = session->PlayerId();
    session->SetTotalSlotCount(4);
    session->SetTotalEnergySpentForSlot(12);
    sent.clear();

    // 10.2 seconds must be reported as 11: a started second counts as a whole one.
    engine::Clock::Advance(std::chrono::milliseconds(10200));
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    ASSERT_THAT(SentNames(), ElementsAre("Session_End", "Session_Start"));
    EXPECT_EQ(sent[0].Integer("Session_Duration"), 11);
    EXPECT_EQ(sent[0].Integer("Total_Slot_Count"), 4);
    EXPECT_EQ(sent[0].Integer("Total_Energy_Spent_For_Slot"), 12);
    EXPECT_EQ(sent[0].Text("Session_Id"), firstSession);
    EXPECT_NE(session->SessionId(), firstSession);
    EXPECT_EQ(sent[1].Text("Session_Id"), session->SessionId());
    EXPECT_EQ(sent[1].Text("Player_Id"), player);
    EXPECT_EQ(session->PlayerId(), player);
    // The totals went out with Session_End, so the new session counts from 0 again.
    EXPECT_EQ(session->SessionData()->TotalSlotCount, 0);
    EXPECT_EQ(session->SessionData()->TotalEnergySpentForSlot, 0);
}

TEST_F(ManagerContainer, ASecondContainerDestroysItselfAndTheFirstStaysInUse) {
    AppManagerContainer* first = CreateContainer("First");
    // The duplicate is gone after the next frame. From then on its pointer may no longer be
    // followed, which is why the later checks look it up by name.
    AppManagerContainer* second = CreateContainer("Second");
    EXPECT_EQ(AppManagerContainer::Instance(), first);
    EXPECT_NE(second, first);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Second", true), nullptr);
    EXPECT_NE(engine::GameObject::Find("First", true), nullptr);
    EXPECT_EQ(AppManagerContainer::Instance(), first);
    // Only the container in use follows the pause.
    first->Init();
    first->Launch();
    sent.clear();
    engine::Application::SetPaused(true);
    // Exactly one event is expected; a second container still listening would add another
    // Session_End.
    EXPECT_THAT(SentNames(), ElementsAre("Session_End"));
}

TEST_F(ManagerContainer, TheEventBusManagerPassesMessagesToTheBusService) {
    struct Ping : framework::IEvent {
        int value = 0;
    };
    AppManagerContainer* container = StartContainer();
    std::vector<int> heard;
    auto token = container->EventBus()->Register<Ping>([&](const Ping& p) { heard.push_back(p.value); });
    Ping ping;
    ping.value = 7;
    // The first message goes straight to the bus and the second through the manager, which shows
    // that both share one set of subscribers. The third, sent after the token is given back, would
    // otherwise make the list 7, 8, 8.
    bus->Raise(ping);
    ping.value = 8;
    container->EventBus()->Raise(ping);
    container->EventBus()->Unregister<Ping>(token);
    container->EventBus()->Raise(ping);
    EXPECT_THAT(heard, ElementsAre(7, 8));
}

}  // namespace
}  // namespace managers_testing
