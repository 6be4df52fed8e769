/*
 * Creates the authored-asset repositories, loads them in list order and gathers their results.
 * Each repository carries its own load state, which the handlers here set and CheckIsReady reads
 * back. CreateRepositories has to run before LoadRepositories, which walks the list it fills. That
 * list only borrows the repositories; the unique_ptr members own them.
 */
#include "data/config/ScriptableConfigRepositoryContainer.h"

#include "data/config/ScriptableConfigRepositoryName.h"
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/asset/RacerScriptableConfigDataRepository.h"
#include "framework/data/ZRepository.h"
#include "framework/log/ZLogger.h"

using framework::IScriptableConfigDataRepository;
using framework::ZRepositoryState;

namespace {
constexpr const char* kChannel = "RepositoryLog";
}

ScriptableConfigRepositoryContainer& ScriptableConfigRepositoryContainer::Instance() {
    // Never destroyed: readers may still ask for it while the process ends.
    static auto* instance = new ScriptableConfigRepositoryContainer();
    return *instance;
}

// Kept in this file because destroying the unique_ptr members needs the full repository types.
ScriptableConfigRepositoryContainer::ScriptableConfigRepositoryContainer() = default;
ScriptableConfigRepositoryContainer::~ScriptableConfigRepositoryContainer() = default;

std::string ScriptableConfigRepositoryContainer::TypeName() const {
    return framework::ZRepositorySupport::ShortTypeName(typeid(*this));
}

// Starts a fresh round: repositories from an earlier call are destroyed, and the flag and failure
// lists, which DeInit does not touch, are cleared. Event subscribers are kept.
void ScriptableConfigRepositoryContainer::CreateRepositories() {
    DeInit();
    _ready = false;
    _failedRepositoryNames.clear();
    _failureCauses.clear();
    const std::string folder = kFolder;
    _boardTile = std::make_unique<BoardTileScriptableConfigDataRepository>(
        folder + ScriptableConfigRepositoryName::BoardTile);
    // The boards receive a plain pointer to the tile repository, so the tiles must be created
    // before them and destroyed after them.
    _board = std::make_unique<BoardScriptableConfigDataRepository>(
        folder + ScriptableConfigRepositoryName::Board, _boardTile.get());
    _racer =
        std::make_unique<RacerScriptableConfigDataRepository>(folder + ScriptableConfigRepositoryName::Racer);
    _horse =
        std::make_unique<HorseScriptableConfigDataRepository>(folder + ScriptableConfigRepositoryName::Horse);
    _avatar = std::make_unique<AvatarScriptableConfigDataRepository>(folder +
                                                                     ScriptableConfigRepositoryName::Avatar);
    // Sets the load order, with the tiles ahead of the boards that refer to them. CheckIsReady
    // looks at this list alone, so a new repository must be added here as well.
    _dataRepositories = {_boardTile.get(), _board.get(), _racer.get(), _horse.get(), _avatar.get()};
}

void ScriptableConfigRepositoryContainer::LoadRepositories() {
    const std::string type = TypeName();
    framework::ZLogger::Log(type + ": LoadRepositories", kChannel, framework::LogLevel::Log);
    for (IScriptableConfigDataRepository* repository : _dataRepositories) {
        framework::ZLogger::Log(type + ": LoadRepositories.Started - Repository: " + repository->Path(),
                                kChannel, framework::LogLevel::Log);
        // The result arrives through the handlers during this call; after a reported failure the
        // loop still goes on to the next repository.
        LoadRepository(*repository);
        framework::ZLogger::Log(type + ": LoadRepositories.Loaded - Repository: " + repository->Path(),
                                kChannel, framework::LogLevel::Log);
    }
}

// Subscribing comes before Load, which raises its result before it returns.
void ScriptableConfigRepositoryContainer::LoadRepository(IScriptableConfigDataRepository& repository) {
    repository.SetState(ZRepositoryState::Loading);
    repository.OnLoadSuccess().Add(this, &ScriptableConfigRepositoryContainer::OnRepositoryLoadSuccess);
    repository.OnLoadFail().Add(this, &ScriptableConfigRepositoryContainer::OnRepositoryLoadFail);
    repository.Load();
}

void ScriptableConfigRepositoryContainer::Unsubscribe(IScriptableConfigDataRepository& repository) {
    repository.OnLoadSuccess().Remove(this, &ScriptableConfigRepositoryContainer::OnRepositoryLoadSuccess);
    repository.OnLoadFail().Remove(this, &ScriptableConfigRepositoryContainer::OnRepositoryLoadFail);
}

void ScriptableConfigRepositoryContainer::OnRepositoryLoadSuccess(
    IScriptableConfigDataRepository& repository) {
    // Both handlers are dropped after either result, so a later load can add them again without
    // duplicates.
    Unsubscribe(repository);
    repository.SetState(ZRepositoryState::Succeeded);
    if (!CheckIsReady())
        return;
    // Reached once all five states are Succeeded; a single failure earlier in the round keeps the
    // flag false. It is set before the event so subscribers see it.
    _ready = true;
    if (_onReady.HasSubscribers())
        _onReady.Raise(this, {});
}

void ScriptableConfigRepositoryContainer::OnRepositoryLoadFail(IScriptableConfigDataRepository& repository) {
    Unsubscribe(repository);
    repository.SetState(ZRepositoryState::Failed);
    // The path identifies the repository here, and its cause takes the same index in the second
    // list. Two failures raise OnFail twice.
    _failedRepositoryNames.push_back(repository.Path());
    _failureCauses.push_back(repository.LoadFailure());
    if (_onFail.HasSubscribers())
        _onFail.Raise(this, {});
}

// Any state other than Succeeded holds readiness back; an empty list gives true.
bool ScriptableConfigRepositoryContainer::CheckIsReady() const {
    for (const auto* repository : _dataRepositories)
        if (repository->State() != ZRepositoryState::Succeeded)
            return false;
    return true;
}

// Clears the borrowed pointers first, then destroys in reverse order of creation, so the boards go
// before the tile repository they were given.
void ScriptableConfigRepositoryContainer::DeInit() {
    _dataRepositories.clear();
    _avatar.reset();
    _horse.reset();
    _racer.reset();
    _board.reset();
    _boardTile.reset();
}
