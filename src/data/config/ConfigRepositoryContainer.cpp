/*
 * Builds the configuration repositories, loads them one after another and keeps track of how each
 * load ended. CreateRepositories makes them over one shared pair of data providers and lists them;
 * LoadRepositories then walks that list, so creation has to come first. A repository reports back
 * through its own events to the two handlers here, which write its state into the list entry and
 * either announce readiness or record the failure. The list holds plain pointers to objects owned
 * by the unique_ptr members, so both are emptied together.
 */
#include "data/config/ConfigRepositoryContainer.h"

#include <optional>

#include "data/config/ConfigRepositoryName.h"
#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/economy/CurrencyConfigDataRepository.h"
#include "data/config/economy/EnergyConfigDataRepository.h"
#include "data/config/economy/MatchConfigDataRepository.h"
#include "data/config/economy/OpponentNameConfigDataRepository.h"
#include "data/config/economy/ProfileConfigDataRepository.h"
#include "data/config/economy/SlotConfigDataRepository.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "data/config/horse/HorseConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "data/config/notification/MobileNotificationConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/data/ZDataProviderPath.h"
#include "framework/data/ZDataProviderResource.h"
#include "framework/log/ZLogger.h"

using framework::IZRepository;
using framework::ZRepositoryInfo;
using framework::ZRepositoryState;

namespace {
constexpr const char* kChannel = "RepositoryLog";

// One pair is made per CreateRepositories call, and Create hands the same two providers to each
// repository.
struct Providers {
    std::shared_ptr<framework::IZDataProvider> local = std::make_shared<framework::ZDataProviderResource>();
    std::shared_ptr<framework::IZDataProvider> persistent = std::make_shared<framework::ZDataProviderPath>();
};

// One row of the table: a converter (with settings or plain), the two processors over it and the
// read-only config of the key.
template <class TRepository>
std::unique_ptr<TRepository> Create(
    const Providers& providers, const char* key,
    std::optional<framework::ZJsonSerializerSettings> settings = std::nullopt) {
    // Without settings the converter is default-constructed. The one converter serves both
    // processors below, so packaged and persistent text are parsed by the same rules.
    auto converter = settings ? std::make_shared<framework::ZDataConverterJson>(std::move(*settings))
                              : std::make_shared<framework::ZDataConverterJson>();
    framework::ZDataProcessor local(providers.local, converter);
    framework::ZDataProcessor persistent(providers.persistent, converter);
    // Both processors have the same type, so swapping them would still compile: local goes first,
    // persistent second.
    return std::make_unique<TRepository>(std::move(local), std::move(persistent),
                                         framework::ZRepositoryConfig(key, false));
}
}  // namespace

ConfigRepositoryContainer& ConfigRepositoryContainer::Instance() {
    // Never destroyed: readers may still ask for it while the process ends.
    static auto* instance = new ConfigRepositoryContainer();
    return *instance;
}

// Defined here rather than in the header because destroying a unique_ptr needs the complete
// repository type, and the header only forward-declares those types.
ConfigRepositoryContainer::ConfigRepositoryContainer() = default;
ConfigRepositoryContainer::~ConfigRepositoryContainer() = default;

// Can be run again: the old repositories are destroyed first, so pointers taken earlier from the
// accessors become invalid. Subscribers of OnReady and OnFail stay subscribed.
void ConfigRepositoryContainer::CreateRepositories() {
    DeInit();
    // DeInit leaves the flag and the failure lists alone, so a new round clears them here.
    _ready = false;
    _failedRepositoryNames.clear();
    _failureCauses.clear();
    Providers providers;
    using Name = ConfigRepositoryName;
    using Helper = ConfigRepositoryHelper;
    // Nothing is loaded yet. Seven of the repositories pass serializer settings of their own; the
    // other seven use the plain converter.
    _profile = Create<ProfileConfigDataRepository>(providers, Name::Profile);
    _currency = Create<CurrencyConfigDataRepository>(providers, Name::Currency);
    _energy = Create<EnergyConfigDataRepository>(providers, Name::Energy);
    _match = Create<MatchConfigDataRepository>(providers, Name::Match);
    _booster = Create<BoosterConfigDataRepository>(providers, Name::Booster,
                                                   Helper::CreateBoosterConfigSerializerSettings());
    _derby = Create<DerbyConfigDataRepository>(providers, Name::Derby,
                                               Helper::CreateDerbyConfigSerializerSettings());
    _horse = Create<HorseConfigDataRepository>(providers, Name::Horse);
    _ai = Create<AIConfigDataRepository>(providers, Name::AI, Helper::CreateAIConfigSerializerSettings());
    _slot = Create<SlotConfigDataRepository>(providers, Name::Slot);
    _store = Create<StoreConfigDataRepository>(providers, Name::Store,
                                               Helper::CreateStoreConfigSerializerSettings());
    _tutorial = Create<TutorialConfigDataRepository>(providers, Name::Tutorial,
                                                     Helper::CreateTutorialConfigSerializerSettings());
    _opponentName = Create<OpponentNameConfigDataRepository>(providers, Name::OpponentName);
    _trophy = Create<TrophyConfigDataRepository>(providers, Name::Trophy,
                                                 Helper::CreateTrophyConfigSerializerSettings());
    _mobileNotification = Create<MobileNotificationConfigDataRepository>(
        providers, Name::MobileNotification, Helper::CreateMobileNotificationConfigSerializerSettings());

    std::vector<ZRepositoryInfo> list;
    // This order is the load order: the derby must stay ahead of the tutorial, which reads its
    // themes. A repository left out here would be neither loaded nor waited for by CheckIsReady.
    for (IZRepository* repository : std::initializer_list<IZRepository*>{
             _profile.get(), _currency.get(), _energy.get(), _match.get(), _booster.get(), _derby.get(),
             _horse.get(), _ai.get(), _slot.get(), _store.get(), _tutorial.get(), _opponentName.get(),
             _trophy.get(), _mobileNotification.get()})
        list.emplace_back(repository);
    _repositoryInfoList = std::move(list);
}

// A reported failure does not end the loop; the remaining repositories are still loaded, so one
// pass can collect several failures. The closing log line is written after either outcome.
void ConfigRepositoryContainer::LoadRepositories() {
    framework::ZLogger::Log("ConfigRepositoryContainer.LoadRepositories", kChannel, framework::LogLevel::Log);
    for (std::size_t i = 0; i < _repositoryInfoList.size(); ++i) {
        IZRepository* repository = _repositoryInfoList[i].Repository;
        const std::string key = repository->Config().Key();
        framework::ZLogger::Log("ConfigRepositoryContainer.LoadRepositories.Started - Repository: " + key,
                                kChannel, framework::LogLevel::Log);
        LoadRepository(_repositoryInfoList[i]);
        framework::ZLogger::Log("ConfigRepositoryContainer.LoadRepositories.Loaded - Repository: " + key,
                                kChannel, framework::LogLevel::Log);
    }
}

// The state and both subscriptions must be in place before Load, because the result is raised
// while Load is still running; a handler added afterwards would miss it.
void ConfigRepositoryContainer::LoadRepository(ZRepositoryInfo& entry) {
    entry.State = ZRepositoryState::Loading;
    entry.Repository->OnLoadSuccess().Add(this, &ConfigRepositoryContainer::OnRepositoryLoadSuccess);
    entry.Repository->OnLoadFail().Add(this, &ConfigRepositoryContainer::OnRepositoryLoadFail);
    entry.Repository->Load();
}

// Removes both handlers whichever event fired, so that loading the same repository again does not
// leave it with doubled subscriptions.
void ConfigRepositoryContainer::Unsubscribe(IZRepository& repository) {
    repository.OnLoadSuccess().Remove(this, &ConfigRepositoryContainer::OnRepositoryLoadSuccess);
    repository.OnLoadFail().Remove(this, &ConfigRepositoryContainer::OnRepositoryLoadFail);
}

// Compares addresses, not keys. The returned pointer leads into the list and is valid until the
// list is cleared or replaced.
ZRepositoryInfo* ConfigRepositoryContainer::GetRepositoryInfo(const IZRepository* repository) {
    for (auto& entry : _repositoryInfoList)
        if (entry.Repository == repository)
            return &entry;
    return nullptr;
}

// The state is written before CheckIsReady reads it. With 14 entries the first 13 successes return
// early and the 14th raises OnReady; had the third one failed, the 14th success would return early
// too.
void ConfigRepositoryContainer::OnRepositoryLoadSuccess(IZRepository& repository) {
    Unsubscribe(repository);
    if (auto* entry = GetRepositoryInfo(&repository))
        entry->State = ZRepositoryState::Succeeded;
    if (!CheckIsReady())
        return;
    // Set before the event, so a subscriber that asks Ready() already gets true.
    _ready = true;
    if (_onReady.HasSubscribers())
        _onReady.Raise(this, {});
}

void ConfigRepositoryContainer::OnRepositoryLoadFail(IZRepository& repository) {
    Unsubscribe(repository);
    if (auto* entry = GetRepositoryInfo(&repository))
        entry->State = ZRepositoryState::Failed;
    // Name and cause are added as a pair, keeping the same index in both lists, and before the
    // event so that subscribers can read them.
    _failedRepositoryNames.push_back(repository.Config().Key());
    _failureCauses.push_back(repository.LoadFailure());
    if (_onFail.HasSubscribers())
        _onFail.Raise(this, {});
}

// An entry still waiting or loading counts as not ready, just like a failed one. An empty list
// gives true.
bool ConfigRepositoryContainer::CheckIsReady() const {
    for (const auto& entry : _repositoryInfoList)
        if (entry.State != ZRepositoryState::Succeeded)
            return false;
    return true;
}

// The list goes first, since its pointers would otherwise outlive their targets. The repositories
// follow in reverse order of creation, so the tutorial is gone before the derby. With nothing
// created, this does nothing.
void ConfigRepositoryContainer::DeInit() {
    _repositoryInfoList.clear();
    _mobileNotification.reset();
    _trophy.reset();
    _opponentName.reset();
    _tutorial.reset();
    _store.reset();
    _slot.reset();
    _ai.reset();
    _horse.reset();
    _derby.reset();
    _booster.reset();
    _match.reset();
    _energy.reset();
    _currency.reset();
    _profile.reset();
}
