#pragma once
// The world of the player-data managers' tests: the game's packaged data in a scratch folder over an
// in-memory preferences store, the player's collections loaded into the real player-data container, and,
// when asked, the application-manager container started over a timer service the test steps by hand. A
// save counter per collection shows that every change writes its collection exactly once.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "ManagerTestShared.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZTimerService.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "support/data/SaveTestSupport.h"

namespace managertest {

using managers_testing::Noon;

using managers_testing::TestTimerService;

class PlayerDataWorld : public savetest::SaveWorld {
public:
    PlayerDataWorld() {
        engine::Application::ResetWorld();
        engine::Clock::SetFixed(Noon());
        framework::ZLogger().RegisterLogConfig({"ManagerLog", framework::ZLogState::Enable, {}});
    }
    ~PlayerDataWorld() {
        if (_container)
            _container->DeInit();
        ManagerServices::Clear();
        engine::Application::ResetWorld();
        engine::Clock::UseSystem();
    }

    // Loads the configuration and the player's collections, as the data layer does at start-up.
    void LoadData() {
        LoadContainers();
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Launch();
    }

    // Starts the seventeen managers over a timer service that only StepSeconds advances.
    AppManagerContainer& StartManagers() {
        auto* timerObject = engine::GameObject::Create("TimerService");
        _timer = timerObject->AddComponent<TestTimerService>();
        ManagerServices services;
        services.Timer = _timer;
        ManagerServices::Use(services);
        auto* object = engine::GameObject::Create("AppManagerContainer");
        _container = object->AddComponent<AppManagerContainer>();
        _container->Init();
        _container->Launch();
        return *_container;
    }
    AppManagerContainer& Container() { return *_container; }
    // Unregisters and ends the managers, as a reset does.
    void StopManagers() {
        if (_container)
            _container->DeInit();
        _container = nullptr;
    }

    // Moves the wall clock on and gives the timer service one frame of that length.
    void StepSeconds(double seconds) {
        engine::Clock::Advance(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
        _timer->AdvanceFrame(static_cast<float>(seconds));
    }

    // Saves so far of each collection, in the player-data container's order.
    static std::array<int, 8> SaveCounts() {
        auto& c = RepositoryContainer::Instance();
        return {c.Profile()->SaveCount(),  c.Currency()->SaveCount(), c.Energy()->SaveCount(),
                c.Booster()->SaveCount(),  c.Horse()->SaveCount(),    c.Store()->SaveCount(),
                c.Tutorial()->SaveCount(), c.Trophy()->SaveCount()};
    }
    // The saves since `before`, by collection key; collections that did not save are left out.
    static std::vector<std::pair<std::string, int>> SavesSince(const std::array<int, 8>& before) {
        static const char* keys[] = {"Profile", "Currency", "Energy",   "Booster",
                                     "Horse",   "Store",    "Tutorial", "Trophy"};
        auto now = SaveCounts();
        std::vector<std::pair<std::string, int>> out;
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] != before[i])
                out.emplace_back(keys[i], now[i] - before[i]);
        return out;
    }
    using Saves = std::vector<std::pair<std::string, int>>;
    static Saves Once(const std::string& key) { return {{key, 1}}; }

    // The texts of the "ManagerLog" lines kept after the first `mark` lines.
    static std::size_t Mark() { return testing_support::KeptMark(); }
    static std::vector<std::string> ManagerLinesSince(std::size_t mark) {
        return managers_testing::ManagerLinesSince(mark);
    }

private:
    TestTimerService* _timer = nullptr;
    AppManagerContainer* _container = nullptr;
};

}  // namespace managertest
