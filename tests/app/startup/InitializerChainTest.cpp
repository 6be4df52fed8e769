// The start-up chain run in the test process over the local platform stand-ins: the order of its
// progress reports and phases, and a reset that runs it backwards and then starts it again.
#include <gmock/gmock.h>

#include "app/StartupTestSupport.h"
#include "app/shell/AppController.h"
#include "app/shell/LayerContainer.h"
#include "engine/core/GameObject.h"
#include "managers/core/AppManagerContainer.h"
#include "services/scenes/SceneController.h"

namespace app_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Compared whole with the ready lines of a fresh start, so a step missing, repeated or out of
// place fails there. The thirteen names stand in the order in which the steps become ready.
const std::vector<std::string> kSteps{
    "PermissionsInitializer",      "AppBackendInitializer",          "RemoteConfigInitializer",
    "GameServicesInitializer",     "SessionRecorderInitializer",     "SocialSdkInitializer",
    "AttributionInitializer",      "AnalyticsInitializer",           "InfrastructureLayerInitializer",
    "DataLayerInitializer",        "MobileNotificationsInitializer", "ApplicationLayerInitializer",
    "PresentationLayerInitializer"};

using InitializerChain = StartupWorld;

TEST_F(InitializerChain, AFreshStartReportsEveryProgressValueOnceInOrderThenTheManagerIsReady) {
    // The run is asserted ready before anything else is checked, as the values below only hold
    // once the chain has finished.
    Start();
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(progress, AllProgress());
    EXPECT_EQ(readyText, "Ready!");
    EXPECT_EQ(chainsReady, 1);
    EXPECT_THAT(PhaseLines(), ElementsAre("StartPhase: PreInit", "CompletePhase: PreInit", "StartPhase: Init",
                                          "CompletePhase: Init"));
    EXPECT_EQ(InitializerLines("InitializerManager - OnInitializerReady - Initializer: "), kSteps);
    EXPECT_FLOAT_EQ(app::InitSceneInitializer::Instance()->LoadingValue(), 100);
    EXPECT_FALSE(NoInternetShown());
    EXPECT_TRUE(app::StartupFailure::Message().empty());

    // Nothing runs a second time afterwards.
    Frames(100);
    // Sizes are enough here, since the contents were compared above: a step reporting again would
    // lengthen the list.
    EXPECT_EQ(progress.size(), AllProgress().size());
    EXPECT_EQ(chainsReady, 1);
}

TEST_F(InitializerChain, TheStartUpLeavesTheManagersReadyAndTheIdsAnswersAndPlayerDataStored) {
    Start();
    ASSERT_TRUE(RunToReady());
    EXPECT_TRUE(AppManagerContainer::Instance()->IsAllManagersReady());
    EXPECT_EQ(app::AppController::AppVersion, "1.1.0");
    EXPECT_EQ(app::AppController::MasterId.size(), 36u);
    // The stored copy has to match the one in memory, because a later start finds the same id
    // again only through the preferences.
    EXPECT_EQ(prefs->GetString("MasterId"), app::AppController::MasterId);
    // The fallback of -1 keeps a key that was never written apart from a stored 0.
    EXPECT_EQ(prefs->GetInt("NotificationPermission", -1), 1);
    // The first-time loading event is stored as sent.
    EXPECT_EQ(prefs->GetInt("FTUE_Loading_Complete", 0), 1);

    // The player's eight collections were written once loaded, and a focus loss writes them again.
    int saved = 0;
    // rfind with position 0 matches only at the start of the key, so this counts keys beginning
    // with the prefix, adding 1 for each.
    for (const std::string& key : prefs->Keys())
        saved += key.rfind("Data/User/", 0) == 0;
    EXPECT_EQ(saved, 8);
    // The start-up already wrote this key, so it is removed first; otherwise the check below would
    // pass even if the focus loss wrote nothing.
    prefs->DeleteKey("Data/User/Currency.json");
    // No frame runs between this call and the check, so the write must be finished by the time the
    // call returns.
    engine::Application::SetFocus(false);
    EXPECT_TRUE(prefs->HasKey("Data/User/Currency.json"));
}

TEST_F(InitializerChain, ASecondControllerManagerOrContainerRemovesItselfAndStartsNothing) {
    Start();
    ASSERT_TRUE(RunToReady());
    // The first three instances are remembered so that the checks below can tell whether a
    // newcomer took the place of one of them.
    auto* controller = app::AppController::Instance();
    auto* manager = app::InitializerManager::Instance();
    auto* layers = app::LayerContainer::Instance();
    engine::GameObject::Create("Second manager")->AddComponent<app::InitializerManager>();
    engine::GameObject::Create("Second layers")->AddComponent<app::LayerContainer>();
    engine::GameObject::Create("Second controller")->AddComponent<app::AppController>();
    // A few frames pass so that a removal put off to a later frame has happened, and a second
    // chain would have had time to report.
    Frames(5);
    EXPECT_EQ(app::AppController::Instance(), controller);
    EXPECT_EQ(app::InitializerManager::Instance(), manager);
    EXPECT_EQ(app::LayerContainer::Instance(), layers);
    for (const char* name : {"Second manager", "Second layers", "Second controller"})
        EXPECT_EQ(engine::GameObject::Find(name, true), nullptr) << name;
    // Still the one full list: a second chain that had started would have added its own values to
    // it.
    EXPECT_EQ(progress, AllProgress());
}

TEST_F(InitializerChain, AResetTearsDownLayersFirstThenTheServiceStepsAndStartsAgainFromTheFirstStep) {
    Start();
    ASSERT_TRUE(RunToReady());
    // Kept as a copy, since the start after the reset may assign the static member again.
    const std::string firstId = app::AppController::MasterId;
    int resets = 0;
    app::InitializerManager::Instance()->InitializerManagerResetEvent.Add(
        [&](app::InitializerManager*, const framework::ZEventArgs&) { ++resets; });
    // Both records are emptied just before the reset, so the checks below see only the teardown
    // and the second start. Without this the progress would hold the full list twice.
    progress.clear();
    console.Clear();

    // The reset scene is current as soon as this returns; the frames that tear down and start
    // again run in RunToReady.
    app::AppController::Instance()->ResetApp();
    EXPECT_EQ(app::SceneController::Instance()->CurrentScene(), "99 - Reset");
    ASSERT_TRUE(RunToReady());

    EXPECT_EQ(resets, 1);
    // Eight of the thirteen steps report a reset. The first six are the last six of kSteps
    // backwards, from PresentationLayerInitializer to AnalyticsInitializer; then
    // PermissionsInitializer comes before RemoteConfigInitializer, so the list is not a plain
    // reversal and is spelled out.
    EXPECT_EQ(InitializerLines("InitializerManager - OnInitializerReset - Initializer: "),
              (std::vector<std::string>{"PresentationLayerInitializer", "ApplicationLayerInitializer",
                                        "MobileNotificationsInitializer", "DataLayerInitializer",
                                        "InfrastructureLayerInitializer", "AnalyticsInitializer",
                                        "PermissionsInitializer", "RemoteConfigInitializer"}));
    // Both teardown phases complete before PreInit starts, so no step is set up while another is
    // still being taken down.
    EXPECT_THAT(PhaseLines(),
                ElementsAre("StartPhase: PreDeInit", "CompletePhase: PreDeInit", "StartPhase: DeInit",
                            "CompletePhase: DeInit", "StartPhase: PreInit", "CompletePhase: PreInit",
                            "StartPhase: Init", "CompletePhase: Init"));
    // The init scene came back with one of each kept object, and a fresh chain ran from its start.
    EXPECT_EQ(progress, AllProgress());
    // A count of 0 would mean the object was not built again, and 2 that the old one outlived the
    // reset beside the new one.
    for (const std::string& name : app::InitScene::PersistentObjectNames()) {
        int count = 0;
        for (engine::GameObject* go : engine::GameObject::FindAll(true))
            count += go->name() == name;
        EXPECT_EQ(count, 1) << name;
    }
    // The id belongs to the installation rather than the run, so the second start must take up the
    // stored one instead of making another.
    EXPECT_EQ(app::AppController::MasterId, firstId);
    EXPECT_EQ(app::SceneController::Instance()->CurrentScene(), "01 - Init");
}

}  // namespace
}  // namespace app_testing
