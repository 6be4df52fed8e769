/*
 * Builds the player's save repositories, drives their loading and saving, and tracks the state of
 * each through its load events. Init comes before Launch, because it makes both the persistent
 * provider and the list that loading and saving walk. LoadRepository subscribes the container and
 * starts a load; the success or failure handler that answers unsubscribes it again and records the
 * outcome in the list entry. That state then decides when the container becomes ready and which
 * collections SaveEach writes.
 */
#include "data/save/RepositoryContainer.h"

#include <filesystem>
#include <optional>

#include "data/save/UserRepositoryName.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/json/SaveRepositoryHelper.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/data/ZDataProviderPath.h"
#include "framework/data/ZDataProviderResource.h"

using framework::IZRepository;
using framework::ZRepositoryInfo;
using framework::ZRepositoryState;

namespace {
// One row of the table: its own converter (with settings or plain), the two processors over it and the
// savable config of the key.
template <class TRepository>
std::unique_ptr<TRepository> Create(
    const std::shared_ptr<framework::IZDataProvider>& local,
    const std::shared_ptr<framework::IZDataProvider>& persistent, const char* key,
    std::optional<framework::ZJsonSerializerSettings> settings = std::nullopt) {
    // One converter serves both processors, so the packaged default and the saved copy are read
    // under the same JSON rules.
    auto converter = settings ? std::make_shared<framework::ZDataConverterJson>(std::move(*settings))
                              : std::make_shared<framework::ZDataConverterJson>();
    return std::make_unique<TRepository>(framework::ZDataProcessor(local, converter),
                                         framework::ZDataProcessor(persistent, converter),
                                         framework::ZRepositoryConfig(key, true));
}
}  // namespace

RepositoryContainer& RepositoryContainer::Instance() {
    // Never destroyed: readers may still ask for it while the process ends.
    static auto* instance = new RepositoryContainer();
    return *instance;
}

RepositoryContainer::RepositoryContainer() = default;
// Defined here, where the repository headers are included: the unique_ptr members need complete
// types to be destroyed, and the header only declares those classes.
RepositoryContainer::~RepositoryContainer() = default;

void RepositoryContainer::Init() {
    // New repositories are not loaded yet, whatever a previous run reached.
    _ready = false;
    _failedRepositoryNames.clear();
    auto local = std::make_shared<framework::ZDataProviderResource>();
    // Kept as a member, unlike the local provider, because Launch and SaveRepositories open their
    // transactions on it.
    _persistentProvider = std::make_shared<framework::ZDataProviderPath>();
    using Name = UserRepositoryName;
    using Helper = SaveRepositoryHelper;
    const auto& saved = _persistentProvider;
    _profile = Create<ProfileDataRepository>(local, saved, Name::Profile);
    _currency = Create<CurrencyDataRepository>(local, saved, Name::Currency);
    _energy = Create<EnergyDataRepository>(local, saved, Name::Energy);
    _booster =
        Create<BoosterDataRepository>(local, saved, Name::Booster, Helper::CreateBoosterSerializerSettings());
    _horse = Create<HorseDataRepository>(local, saved, Name::Horse);
    _store = Create<StoreDataRepository>(local, saved, Name::Store);
    _tutorial = Create<TutorialDataRepository>(local, saved, Name::Tutorial,
                                               Helper::CreateTutorialDataSerializerSettings());
    _trophy = Create<TrophyDataRepository>(local, saved, Name::Trophy);

    std::vector<ZRepositoryInfo> list;
    for (IZRepository* repository :
         std::initializer_list<IZRepository*>{_profile.get(), _currency.get(), _energy.get(), _booster.get(),
                                              _horse.get(), _store.get(), _tutorial.get(), _trophy.get()})
        list.emplace_back(repository);
    // The entries hold raw pointers while the unique_ptr members own the repositories. On a
    // repeated Init the old entries point at destroyed repositories until this move, so nothing
    // may walk the list in between.
    _repositoryInfoList = std::move(list);
}

void RepositoryContainer::Launch() {
    if (_repositoryInfoList.empty()) {
        _ready = true;
        framework::ZExtensions::Raise(_onReady, this, {});
    }
    // Loading runs inside the same transaction as the save, so a repository that saves itself
    // while loading, as the booster one does, is covered too. A failed load does not stop the ones
    // after it.
    auto loadAndSave = [this] {
        for (auto& entry : _repositoryInfoList)
            LoadRepository(entry);
        SaveEach();
    };
    if (_persistentProvider)
        _persistentProvider->WriteTogether(loadAndSave);
    else
        loadAndSave();
}

void RepositoryContainer::DeInit() {
    SaveRepositories();
}

void RepositoryContainer::SaveRepositories() {
    // There is no provider before Init; the list is empty then too, so the plain call writes
    // nothing.
    if (_persistentProvider)
        _persistentProvider->WriteTogether([this] { SaveEach(); });
    else
        SaveEach();
}

void RepositoryContainer::SaveEach() {
    // A repository that did not load holds an empty collection without its folder: writing it would put a
    // stray entry beside the player's real one, which stays as it is for the next start to try again.
    for (auto& entry : _repositoryInfoList)
        if (entry.State == ZRepositoryState::Succeeded)
            entry.Repository->Save();
}

bool RepositoryContainer::AllowSaveRepositories() {
    // The flag is tested first, so without a data layer this answers false without creating the
    // container.
    return s_dataLayerPresent && !Instance()._repositoryInfoList.empty();
}

void RepositoryContainer::SetDataLayerPresent(bool present) {
    s_dataLayerPresent = present;
}

void RepositoryContainer::Clear() {
    namespace fs = std::filesystem;
    const fs::path folder = engine::Paths::PersistentDataPath();
    // The open preferences store keeps its own files; its entries go below.
    std::string storeFile;
    // With no open store the name stays empty and nothing is spared below.
    if (auto* store = engine::Preferences::Store())
        storeFile = fs::path(store->path()).filename().string();
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        // A prefix test, so files that extend the store's name stay as well: a store "a.db" also
        // keeps "a.db-wal". The empty check matters because every name starts with an empty
        // string.
        if (!storeFile.empty() && name.rfind(storeFile, 0) == 0)
            continue;
        std::error_code removeError;
        fs::remove_all(item.path(), removeError);
        // An entry that cannot be removed is logged and the loop goes on with the rest.
        if (removeError)
            engine::Console::Error("RepositoryContainer: Clear: " + item.path().string() + ": " +
                                   removeError.message());
    }
    engine::Preferences::DeleteAll();
}

void RepositoryContainer::LoadRepository(ZRepositoryInfo& entry) {
    entry.State = ZRepositoryState::Loading;
    // Both handlers are added before Load, since loading is synchronous and the answer arrives
    // during that call.
    entry.Repository->OnLoadSuccess().Add(this, &RepositoryContainer::OnRepositoryLoadSuccess);
    entry.Repository->OnLoadFail().Add(this, &RepositoryContainer::OnRepositoryLoadFail);
    entry.Repository->Load();
}

void RepositoryContainer::Unsubscribe(IZRepository& repository) {
    // Both handlers go, whichever one was called; otherwise a second Launch on the same
    // repositories would leave them subscribed twice.
    repository.OnLoadSuccess().Remove(this, &RepositoryContainer::OnRepositoryLoadSuccess);
    repository.OnLoadFail().Remove(this, &RepositoryContainer::OnRepositoryLoadFail);
}

// The pointer leads into the list itself and holds only until Init replaces that list.
ZRepositoryInfo* RepositoryContainer::GetRepositoryInfo(const IZRepository* repository) {
    for (auto& entry : _repositoryInfoList)
        if (entry.Repository == repository)
            return &entry;
    return nullptr;
}

void RepositoryContainer::OnRepositoryLoadSuccess(IZRepository& repository) {
    Unsubscribe(repository);
    if (auto* entry = GetRepositoryInfo(&repository))
        entry->State = ZRepositoryState::Succeeded;
    // Passes only on the last success: after the seventh of eight, the eighth entry is not yet
    // Succeeded and the method returns. One failed entry holds readiness back in the same way.
    // When Launch does the loading, OnReady is raised before SaveEach runs, so changes its
    // listeners make to the collections are still in that save.
    for (const auto& entry : _repositoryInfoList)
        if (entry.State != ZRepositoryState::Succeeded)
            return;
    _ready = true;
    framework::ZExtensions::Raise(_onReady, this, {});
}

void RepositoryContainer::OnRepositoryLoadFail(IZRepository& repository) {
    Unsubscribe(repository);
    if (auto* entry = GetRepositoryInfo(&repository))
        entry->State = ZRepositoryState::Failed;
    // Recorded before the event is raised, so a listener of OnFail already finds this key in
    // FailedRepositoryNames.
    _failedRepositoryNames.push_back(repository.Config().Key());
    framework::ZExtensions::Raise(_onFail, this, {});
}
