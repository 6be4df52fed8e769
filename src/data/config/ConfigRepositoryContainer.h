#pragma once
// The process-wide holder of the fourteen read-only configuration repositories over the packaged texts
// "Data/Config/Serializable/<key>". The data layer creates and loads them after the authored assets, in a
// dependency order (the derby links authored boards, the tutorial reads the derby's themes); every
// reader reaches them through Instance(). Loading is synchronous: each repository has succeeded or
// failed when Load returns.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/IZRepository.h"
#include "framework/data/ZRepositoryInfo.h"

class ProfileConfigDataRepository;
class CurrencyConfigDataRepository;
class EnergyConfigDataRepository;
class MatchConfigDataRepository;
class BoosterConfigDataRepository;
class DerbyConfigDataRepository;
class HorseConfigDataRepository;
class AIConfigDataRepository;
class SlotConfigDataRepository;
class StoreConfigDataRepository;
class TutorialConfigDataRepository;
class OpponentNameConfigDataRepository;
class TrophyConfigDataRepository;
class MobileNotificationConfigDataRepository;

class ConfigRepositoryContainer {
public:
    using ContainerEvent = framework::ZEvent<ConfigRepositoryContainer*, framework::ZEventArgs>;

    // Created on first use; lives for the whole process, across resets.
    static ConfigRepositoryContainer& Instance();

    void Init() { CreateRepositories(); }
    void Launch() { LoadRepositories(); }
    // Drops the repositories; nothing is saved.
    void DeInit();

    void CreateRepositories();
    void LoadRepositories();

    // None before CreateRepositories and after DeInit.
    ProfileConfigDataRepository* ProfileConfig() const { return _profile.get(); }
    CurrencyConfigDataRepository* CurrencyConfig() const { return _currency.get(); }
    EnergyConfigDataRepository* EnergyConfig() const { return _energy.get(); }
    MatchConfigDataRepository* MatchConfig() const { return _match.get(); }
    BoosterConfigDataRepository* BoosterConfig() const { return _booster.get(); }
    DerbyConfigDataRepository* DerbyConfig() const { return _derby.get(); }
    HorseConfigDataRepository* HorseConfig() const { return _horse.get(); }
    AIConfigDataRepository* AIConfig() const { return _ai.get(); }
    SlotConfigDataRepository* SlotConfig() const { return _slot.get(); }
    StoreConfigDataRepository* StoreConfig() const { return _store.get(); }
    TutorialConfigDataRepository* TutorialConfig() const { return _tutorial.get(); }
    OpponentNameConfigDataRepository* OpponentNameConfig() const { return _opponentName.get(); }
    TrophyConfigDataRepository* TrophyConfig() const { return _trophy.get(); }
    MobileNotificationConfigDataRepository* MobileNotificationConfig() const {
        return _mobileNotification.get();
    }

    // The entry of that very repository, or none.
    framework::ZRepositoryInfo* GetRepositoryInfo(const framework::IZRepository* repository);

    // True once every repository has loaded.
    bool Ready() const { return _ready; }
    // Raised (when subscribed) on the last success of a load with no failure, and on each failure.
    ContainerEvent& OnReady() { return _onReady; }
    ContainerEvent& OnFail() { return _onFail; }
    // The keys of the repositories that failed their last load, in load order: start-up names them when
    // it stops.
    const std::vector<std::string>& FailedRepositoryNames() const { return _failedRepositoryNames; }
    // Beside each failed name, why it failed: the entry, the file's field or JSON position and the cause.
    const std::vector<std::string>& FailureCauses() const { return _failureCauses; }

    ConfigRepositoryContainer(const ConfigRepositoryContainer&) = delete;
    ConfigRepositoryContainer& operator=(const ConfigRepositoryContainer&) = delete;

private:
    ConfigRepositoryContainer();
    ~ConfigRepositoryContainer();

    void LoadRepository(framework::ZRepositoryInfo& entry);
    void OnRepositoryLoadSuccess(framework::IZRepository& repository);
    void OnRepositoryLoadFail(framework::IZRepository& repository);
    void Unsubscribe(framework::IZRepository& repository);
    bool CheckIsReady() const;

    std::vector<framework::ZRepositoryInfo> _repositoryInfoList;
    std::unique_ptr<ProfileConfigDataRepository> _profile;
    std::unique_ptr<CurrencyConfigDataRepository> _currency;
    std::unique_ptr<EnergyConfigDataRepository> _energy;
    std::unique_ptr<MatchConfigDataRepository> _match;
    std::unique_ptr<BoosterConfigDataRepository> _booster;
    std::unique_ptr<DerbyConfigDataRepository> _derby;
    std::unique_ptr<HorseConfigDataRepository> _horse;
    std::unique_ptr<AIConfigDataRepository> _ai;
    std::unique_ptr<SlotConfigDataRepository> _slot;
    std::unique_ptr<StoreConfigDataRepository> _store;
    std::unique_ptr<TutorialConfigDataRepository> _tutorial;
    std::unique_ptr<OpponentNameConfigDataRepository> _opponentName;
    std::unique_ptr<TrophyConfigDataRepository> _trophy;
    std::unique_ptr<MobileNotificationConfigDataRepository> _mobileNotification;
    bool _ready = false;
    std::vector<std::string> _failedRepositoryNames;
    std::vector<std::string> _failureCauses;
    ContainerEvent _onReady;
    ContainerEvent _onFail;
};
