#pragma once
// Read-only repositories of authored assets packed with the game: everything of one record type under a
// packaged folder, with no saved copy, no version and no save. They report like the JSON repositories,
// so one container can wait for both kinds; their lines go to the "RepositoryLog" channel.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/data/IScriptableConfigDataRepository.h"
#include "framework/data/ScriptableConfigDataRepositoryCollection.h"

namespace framework {

// Channel lines of the authored-asset repositories (ScriptableConfigDataRepository.cpp).
struct ScriptableConfigDataRepositorySupport {
    static std::string ShortTypeName(const std::type_info& type);
    static void LogLoadStart(const std::string& typeName, const std::string& path);
    // Logs the failure in flight and returns its message with the converter's cause.
    static std::string LogLoadError(const std::string& typeName, const std::string& path);
};

template <class TDataCollection>
class ScriptableConfigDataRepository : public IScriptableConfigDataRepository {
    static_assert(std::is_base_of_v<ScriptableConfigDataRepositoryCollection, TDataCollection>);
    static_assert(std::is_default_constructible_v<TDataCollection>);

public:
    using CollectionPtr = std::shared_ptr<TDataCollection>;

    // The game passes "Data/Config/Scriptable/" followed by the record kind.
    explicit ScriptableConfigDataRepository(std::string path)
        : _dataCollection(std::make_shared<TDataCollection>()), _path(std::move(path)) {}

    ScriptableConfigDataRepositoryLoadEvent& OnLoadSuccess() override { return _onLoadSuccess; }
    ScriptableConfigDataRepositoryLoadEvent& OnLoadFail() override { return _onLoadFail; }
    const std::string& Path() const override { return _path; }
    ZRepositoryState State() const override { return _state; }
    void SetState(ZRepositoryState state) override { _state = state; }
    std::string LoadFailure() const override { return _loadFailure; }

    // The collection in use: a fresh empty one until a load succeeds.
    const CollectionPtr& DataCollection() const { return _dataCollection; }

    virtual std::string TypeName() const {
        return ScriptableConfigDataRepositorySupport::ShortTypeName(typeid(*this));
    }

    void Load() final {
        _dataCollection = std::make_shared<TDataCollection>();
        const std::string typeName = TypeName();
        ScriptableConfigDataRepositorySupport::LogLoadStart(typeName, _path);
        bool isSuccess = false;
        _loadFailure.clear();
        try {
            CollectionPtr filled = OnLoadDataCollection(_path);
            if (!filled)
                throw std::runtime_error("No collection was filled");
            _dataCollection = std::move(filled);
            isSuccess = true;
        } catch (...) {
            _loadFailure =
                _path + ": " + ScriptableConfigDataRepositorySupport::LogLoadError(typeName, _path);
        }
        if (isSuccess)
            _onLoadSuccess.Raise(*this);
        else
            _onLoadFail.Raise(*this);
        OnLoadCompleted(isSuccess);
    }

protected:
    // A new collection filled with every asset of the record type under path (see AuthoredAssetFolder).
    virtual CollectionPtr OnLoadDataCollection(const std::string& path) = 0;
    virtual void OnLoadCompleted(bool /*isSuccess*/) {}

    CollectionPtr _dataCollection;

private:
    ScriptableConfigDataRepositoryLoadEvent _onLoadSuccess;
    ScriptableConfigDataRepositoryLoadEvent _onLoadFail;
    std::string _path;
    ZRepositoryState _state = ZRepositoryState::Waiting;
    std::string _loadFailure;
};

}  // namespace framework
