#pragma once
// The process-wide holder of the five authored-asset repositories. The data layer creates and loads them
// first of all, in the order board tiles, boards, racer, horses, avatars; every reader reaches them through
// Instance(). Loading is synchronous: each repository has succeeded or failed when Load returns.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/IScriptableConfigDataRepository.h"

class BoardTileScriptableConfigDataRepository;
class BoardScriptableConfigDataRepository;
class RacerScriptableConfigDataRepository;
class HorseScriptableConfigDataRepository;
class AvatarScriptableConfigDataRepository;

class ScriptableConfigRepositoryContainer {
public:
    using ContainerEvent = framework::ZEvent<ScriptableConfigRepositoryContainer*, framework::ZEventArgs>;

    static constexpr const char* kFolder = "Data/Config/Scriptable/";

    // Created on first use; lives for the whole process, across resets.
    static ScriptableConfigRepositoryContainer& Instance();

    void Init() { CreateRepositories(); }
    void Launch() { LoadRepositories(); }
    // Drops the repositories; nothing is saved.
    void DeInit();

    void CreateRepositories();
    void LoadRepositories();

    // None before CreateRepositories and after DeInit.
    BoardTileScriptableConfigDataRepository* BoardTileScriptableConfig() const { return _boardTile.get(); }
    BoardScriptableConfigDataRepository* BoardScriptableConfig() const { return _board.get(); }
    RacerScriptableConfigDataRepository* RacerScriptableConfig() const { return _racer.get(); }
    HorseScriptableConfigDataRepository* HorseScriptableConfig() const { return _horse.get(); }
    AvatarScriptableConfigDataRepository* AvatarScriptableConfig() const { return _avatar.get(); }

    // True once every repository has loaded.
    bool Ready() const { return _ready; }
    // Raised (when subscribed) on the last success of a load with no failure, and on each failure.
    ContainerEvent& OnReady() { return _onReady; }
    ContainerEvent& OnFail() { return _onFail; }
    // The folders of the repositories that failed their last load, in load order: start-up names them
    // when it stops.
    const std::vector<std::string>& FailedRepositoryNames() const { return _failedRepositoryNames; }
    // Beside each failed name, why it failed: the entry, the file's field or JSON position and the cause.
    const std::vector<std::string>& FailureCauses() const { return _failureCauses; }

    ScriptableConfigRepositoryContainer(const ScriptableConfigRepositoryContainer&) = delete;
    ScriptableConfigRepositoryContainer& operator=(const ScriptableConfigRepositoryContainer&) = delete;

private:
    ScriptableConfigRepositoryContainer();
    ~ScriptableConfigRepositoryContainer();

    void LoadRepository(framework::IScriptableConfigDataRepository& repository);
    void OnRepositoryLoadSuccess(framework::IScriptableConfigDataRepository& repository);
    void OnRepositoryLoadFail(framework::IScriptableConfigDataRepository& repository);
    void Unsubscribe(framework::IScriptableConfigDataRepository& repository);
    bool CheckIsReady() const;
    std::string TypeName() const;

    std::vector<framework::IScriptableConfigDataRepository*> _dataRepositories;
    std::unique_ptr<BoardTileScriptableConfigDataRepository> _boardTile;
    std::unique_ptr<BoardScriptableConfigDataRepository> _board;
    std::unique_ptr<RacerScriptableConfigDataRepository> _racer;
    std::unique_ptr<HorseScriptableConfigDataRepository> _horse;
    std::unique_ptr<AvatarScriptableConfigDataRepository> _avatar;
    bool _ready = false;
    std::vector<std::string> _failedRepositoryNames;
    std::vector<std::string> _failureCauses;
    ContainerEvent _onReady;
    ContainerEvent _onFail;
};
