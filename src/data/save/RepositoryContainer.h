#pragma once
// The process-wide holder of the player's eight saved collections (keys in UserRepositoryName). It creates
// them, loads them one after the other (each fully, with its upgrades and repairs, before the next), and
// saves all of them together: right after loading, on request and when the data layer is de-initialised.
// Saving together means one preferences transaction, so after a crash the store holds every old or every new
// collection, never a mix. Loading is synchronous: everything has loaded or failed when Launch returns.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/IZRepository.h"
#include "framework/data/ZRepositoryInfo.h"

namespace framework {
class ZDataProviderPath;
}

class ProfileDataRepository;
class CurrencyDataRepository;
class EnergyDataRepository;
class BoosterDataRepository;
class HorseDataRepository;
class StoreDataRepository;
class TutorialDataRepository;
class TrophyDataRepository;

class RepositoryContainer {
public:
    using ContainerEvent = framework::ZEvent<RepositoryContainer*, framework::ZEventArgs>;

    // Created on first use; lives for the whole process, across resets.
    static RepositoryContainer& Instance();

    // Creates the repositories (new ones on every call, replacing those of a previous run).
    void Init();
    // Loads every repository in order, then saves them all, in one transaction.
    void Launch();
    // Saves every repository; they stay in place.
    void DeInit();
    // Saves every loaded repository, in list order, in one transaction. A collection that cannot be
    // written (it does not serialise) stops the save before anything is written and reaches the caller.
    void SaveRepositories();
    // Whether the game may save all collections now: the data layer exists and the repositories have
    // been created. Asked before SaveRepositories on focus loss and at the end of the player's race.
    static bool AllowSaveRepositories();
    // The data layer says when it exists (it is built above the containers it loads, so it tells them
    // rather than being asked).
    static void SetDataLayerPresent(bool present);
    // Deletes every file and folder under the player's data folder (except the open preferences store's
    // own files) and every preferences entry. Nothing in the game calls it.
    static void Clear();

    // None before Init.
    ProfileDataRepository* Profile() const { return _profile.get(); }
    CurrencyDataRepository* Currency() const { return _currency.get(); }
    EnergyDataRepository* Energy() const { return _energy.get(); }
    BoosterDataRepository* Booster() const { return _booster.get(); }
    HorseDataRepository* Horse() const { return _horse.get(); }
    StoreDataRepository* Store() const { return _store.get(); }
    TutorialDataRepository* Tutorial() const { return _tutorial.get(); }
    TrophyDataRepository* Trophy() const { return _trophy.get(); }

    // One entry per repository, in creation, load and save order.
    const std::vector<framework::ZRepositoryInfo>& RepositoryInfoList() const { return _repositoryInfoList; }
    // True once every repository has loaded.
    bool Ready() const { return _ready; }
    // Raised on the last success of a load with no failure, and once for each failure.
    ContainerEvent& OnReady() { return _onReady; }
    ContainerEvent& OnFail() { return _onFail; }
    // The keys of the collections that failed their last load, in load order. A saved copy that cannot
    // be read does not fail (the packaged default takes its place), so these are broken builds: start-up
    // names them when it stops.
    const std::vector<std::string>& FailedRepositoryNames() const { return _failedRepositoryNames; }

    RepositoryContainer(const RepositoryContainer&) = delete;
    RepositoryContainer& operator=(const RepositoryContainer&) = delete;

private:
    static inline bool s_dataLayerPresent = false;
    RepositoryContainer();
    ~RepositoryContainer();

    void LoadRepository(framework::ZRepositoryInfo& entry);
    void OnRepositoryLoadSuccess(framework::IZRepository& repository);
    void OnRepositoryLoadFail(framework::IZRepository& repository);
    void Unsubscribe(framework::IZRepository& repository);
    framework::ZRepositoryInfo* GetRepositoryInfo(const framework::IZRepository* repository);
    void SaveEach();

    std::shared_ptr<framework::ZDataProviderPath> _persistentProvider;
    std::vector<framework::ZRepositoryInfo> _repositoryInfoList;
    std::unique_ptr<ProfileDataRepository> _profile;
    std::unique_ptr<CurrencyDataRepository> _currency;
    std::unique_ptr<EnergyDataRepository> _energy;
    std::unique_ptr<BoosterDataRepository> _booster;
    std::unique_ptr<HorseDataRepository> _horse;
    std::unique_ptr<StoreDataRepository> _store;
    std::unique_ptr<TutorialDataRepository> _tutorial;
    std::unique_ptr<TrophyDataRepository> _trophy;
    bool _ready = false;
    std::vector<std::string> _failedRepositoryNames;
    ContainerEvent _onReady;
    ContainerEvent _onFail;
};
