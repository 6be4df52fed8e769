#pragma once
// The world of the derby, trophy and booster managers' tests: the game's packaged data in a scratch
// folder (configuration texts and packaged defaults can be edited before they load) over an in-memory
// preferences store, the seventeen managers started over a timer service the test steps by hand, a
// held clock, a seeded shared random generator, and a stand-in presentation that records scene
// changes and can report one as finished.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZTimerService.h"
#include "framework/ui/IZPopup.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/popup/PopupManager.h"
#include "support/data/SaveTestSupport.h"
#include "support/framework/LogLines.h"
#include "support/managers/ManagerTestShared.h"

namespace entrytest {

using managers_testing::Noon;
using managers_testing::StandInPopup;
using managers_testing::TestTimerService;

class EntryWorld : public savetest::SaveWorld {
public:
    explicit EntryWorld(std::uint64_t seed = 7) {
        engine::Application::ResetWorld();
        engine::Clock::SetFixed(Noon());
        framework::ZExtensions::SeedRng(seed);
        framework::ZLogger().RegisterLogConfig({"ManagerLog", framework::ZLogState::Enable, {}});
    }
    ~EntryWorld() {
        if (_container)
            _container->DeInit();
        ManagerServices::Clear();
        engine::Application::ResetWorld();
        engine::Clock::UseSystem();
    }

    // A packaged configuration text ("DerbyConfig") or default ("Data/User/Booster"), edited in place
    // before anything loads.
    void EditConfig(const std::string& key, const std::function<void(framework::Json&)>& edit) {
        EditFile("Data/Config/Serializable/" + key + ".json", edit);
    }
    void EditDefault(const std::string& key, const std::function<void(framework::Json&)>& edit) {
        EditFile("Data/User/" + key + ".json", edit);
    }
    // Any packaged JSON file by its path under the resources ("Data/Config/Scriptable/Horse/...").
    void EditFile(const std::string& relative, const std::function<void(framework::Json&)>& edit) {
        const auto path = std::filesystem::path(Root()) / relative;
        framework::Json json;
        {
            std::ifstream in(path);
            json = framework::Json::parse(in);
        }
        edit(json);
        Write(relative, json.dump(2));
    }

    void LoadData() {
        LoadContainers();
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Launch();
    }

    AppManagerContainer& StartManagers() {
        auto* timerObject = engine::GameObject::Create("TimerService");
        _timer = timerObject->AddComponent<TestTimerService>();
        ManagerServices services;
        services.Timer = _timer;
        services.PresentationStateChangeCompletedEvent = &_sceneChangeCompleted;
        services.ChangePresentationState = [this](const std::string& scene, bool splash) {
            SceneRequests.push_back({scene, splash});
        };
        services.CurrentScene = [this] { return CurrentScene; };
        ManagerServices::Use(services);
        auto* object = engine::GameObject::Create("AppManagerContainer");
        _container = object->AddComponent<AppManagerContainer>();
        _container->Init();
        _container->Launch();
        return *_container;
    }
    AppManagerContainer& Container() { return *_container; }

    // A popup host holding popups of these names, handed to the started popup manager.
    void HostPopups(const std::vector<std::string>& names) {
        auto* host = engine::GameObject::Create("PopupContainer");
        for (const auto& name : names)
            Popups[name] = engine::GameObject::Create(name, &host->transform())->AddComponent<StandInPopup>();
        _container->Popup()->SetContainer(&host->transform());
        _container->Popup()->Init();
    }
    std::map<std::string, StandInPopup*> Popups;

    // Moves the wall clock on and gives the timer service one frame of that length.
    void StepSeconds(double seconds) {
        engine::Clock::Advance(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
        _timer->AdvanceFrame(static_cast<float>(seconds));
    }

    // The presentation finished a change from one scene to another.
    void FinishSceneChange(const std::string& previous, const std::string& current) {
        CurrentScene = current;
        _sceneChangeCompleted.Raise(nullptr, PresentationStateChangeCompletedEventArgs{previous, current});
    }

    static void SetCorePartComplete(bool complete) {
        auto part = RepositoryContainer::Instance().Tutorial()->GetPartData(TutorialPartId::Core);
        part->SetState(complete ? TutorialPartState::Complete : TutorialPartState::Ready);
    }

    // The texts of the "ManagerLog" lines after the first `mark` kept lines.
    static std::size_t Mark() { return testing_support::KeptMark(); }
    static std::vector<std::string> ManagerLinesSince(std::size_t mark) {
        return managers_testing::ManagerLinesSince(mark);
    }
    // Plain console lines at level Log containing the fragment.
    int ConsoleLogsContaining(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : const_cast<EntryWorld*>(this)->Console().Lines())
            if (line.text.find(fragment) != std::string::npos)
                ++n;
        return n;
    }

    struct SceneRequest {
        std::string scene;
        bool splash = false;
        bool operator==(const SceneRequest&) const = default;
    };
    std::vector<SceneRequest> SceneRequests;
    std::string CurrentScene = "02 - Lobby";

private:
    TestTimerService* _timer = nullptr;
    AppManagerContainer* _container = nullptr;
    framework::ZEvent<framework::IZLayer*, const PresentationStateChangeCompletedEventArgs&>
        _sceneChangeCompleted;
};

}  // namespace entrytest
