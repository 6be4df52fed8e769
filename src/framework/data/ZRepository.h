#pragma once
// A repository owns one kind of collection: it loads the packaged default and, when the player has
// one, the saved copy, picks the one to use (upgrading a saved copy of another version through the
// hooks), completes it, and writes it back on request.
//
// A saved copy that cannot be used (not Base64, not the collection's JSON, an upgrade or completion
// step that fails on it) never stops the game and is never lost: its stored text is kept under the
// entry name + ".corrupt" (the newest one replaces an older one), a console error names the
// collection, and the packaged default is loaded in its place. A missing or broken packaged default
// fails the load.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Console.h"
#include "framework/data/IZRepository.h"
#include "framework/data/ZDataProcessor.h"
#include "framework/data/ZRepositoryDataCollection.h"

namespace framework {

// Helpers shared by every repository type (ZRepository.cpp).
struct ZRepositorySupport {
    static constexpr const char* kCorruptSuffix = ".corrupt";
    // The class name without namespaces ("CurrencyDataRepository").
    static std::string ShortTypeName(const std::type_info& type);
    // The message of the exception in flight (what(), or a fixed text for foreign throws).
    static std::string CurrentMessage();
    // The message with the cause kept by converter failures, for the recovery line.
    static std::string CurrentMessageWithDetail();
    static void LogLoadStart(const std::string& typeName, const std::string& key);
    static void LogLoadError(const std::string& typeName, const std::string& key, const std::string& message);
    static void LogRecovered(const std::string& typeName, const std::string& key, const std::string& message,
                             const std::string& asideEntry);
};

template <class TDataCollection>
class ZRepository : public IZRepository {
    static_assert(std::is_base_of_v<ZRepositoryDataCollection, TDataCollection>,
                  "a repository's collection derives from ZRepositoryDataCollection");
    static_assert(std::is_default_constructible_v<TDataCollection>,
                  "a repository's collection is constructible without arguments");

public:
    using Collection = TDataCollection;
    using CollectionPtr = std::shared_ptr<TDataCollection>;

    ZRepository(ZDataProcessor dataProcessorLocal, ZDataProcessor dataProcessorPersistent,
                ZRepositoryConfig config)
        : _dataProcessorLocal(std::move(dataProcessorLocal)),
          _dataProcessorPersistent(std::move(dataProcessorPersistent)),
          _config(std::move(config)),
          _dataCollection(std::make_shared<TDataCollection>()) {}

    ZRepositoryLoadEvent& OnLoadSuccess() override { return _onLoadSuccess; }
    ZRepositoryLoadEvent& OnLoadFail() override { return _onLoadFail; }
    const ZRepositoryConfig& Config() const override { return _config; }
    bool IsDirty() const override { return _isDirty; }
    std::string LoadFailure() const override { return _loadFailure; }
    void SetIsDirty(bool value) override { _isDirty = value; }

    // The collection in use (a fresh empty one until a load succeeds).
    const CollectionPtr& DataCollection() const { return _dataCollection; }
    // The collections of the last load, in load order.
    const std::vector<CollectionPtr>& DataCollectionList() const { return _dataCollectionList; }

    // The concrete repository's class name, as the console lines show it.
    virtual std::string TypeName() const { return ZRepositorySupport::ShortTypeName(typeid(*this)); }

    void Load() final {
        _dataCollection = std::make_shared<TDataCollection>();
        _dataCollectionList.clear();
        _savedText.clear();
        _loadFailure.clear();
        bool isSuccess = OnLoad();
        for (std::size_t i = 0; i < _dataCollectionList.size();) {
            if (RunLoadHooks(i)) {
                ++i;
                continue;
            }
            isSuccess = false;
            _dataCollectionList.erase(_dataCollectionList.begin() + static_cast<std::ptrdiff_t>(i));
            _savedText.erase(_savedText.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (isSuccess)
            _onLoadSuccess.Raise(*this);
        else
            _onLoadFail.Raise(*this);
        OnLoadComplete(isSuccess);
    }

    void Save() final {
        if (!_config.Savable())
            return;
        _isDirty = true;
        ++_saveCount;
        OnSave();
    }

    // How many times Save has written the collection (the managers' tests check one write per change).
    int SaveCount() const { return _saveCount; }

protected:
    virtual bool OnLoad() = 0;
    virtual void OnLoadComplete(bool /*isSuccess*/) {}
    virtual void OnSave() = 0;
    // The collection to use when the saved copy's version differs from the packaged default's. An
    // upgrade must give its result the default's Version, or the next load upgrades again.
    virtual CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                                 const CollectionPtr& /*persistentDataCollection*/) {
        return localDataCollection;
    }
    // After the choice: the packaged default and the chosen collection (which may be the same one).
    virtual void OnMergeDataCollection(const CollectionPtr& /*localDataCollection*/,
                                       const CollectionPtr& /*persistentDataCollection*/) {}
    virtual void OnLoadDataCollection(const CollectionPtr& /*dataCollection*/) {}
    // Completes a loaded collection from the configuration (missing entries, links between records).
    virtual void OnInjectDataCollection(const CollectionPtr& /*persistentDataCollection*/) {}

    // Loads the collection of one folder and appends it to the list; false (with a console error) when
    // it cannot be loaded.
    bool LoadDataCollection(const std::string& path) {
        const std::string key = path + _config.Key();
        const std::string typeName = TypeName();
        ZRepositorySupport::LogLoadStart(typeName, key);
        try {
            CollectionPtr local = LoadPackagedDefault(key);
            CollectionPtr chosen;
            const std::optional<std::string> raw = _dataProcessorPersistent.ReadRaw(key);
            bool fromSaved = false;
            try {
                CollectionPtr saved;
                fromSaved = true;  // a saved copy that cannot be read counts as one
                saved = _dataProcessorPersistent.template Load<TDataCollection>(key);
                fromSaved = saved != nullptr;
                if (!saved) {
                    chosen = local;
                } else if (saved->Version == local->Version) {
                    chosen = saved;
                } else {
                    chosen = OnUpdateDataCollection(local, saved);
                    if (!chosen)
                        throw std::runtime_error("The version upgrade gave no collection");
                }
                OnMergeDataCollection(local, chosen);
            } catch (...) {
                if (!fromSaved || !raw || !KeepSavedTextAside(typeName, key, *raw))
                    throw;
                local = LoadPackagedDefault(key);
                chosen = local;
                fromSaved = false;
                OnMergeDataCollection(local, chosen);
            }
            chosen->FileName = _config.Key();
            chosen->Path = path;
            _dataCollectionList.push_back(chosen);
            _savedText.push_back(fromSaved ? raw : std::nullopt);
            return true;
        } catch (...) {
            NoteLoadFailure(typeName, key, ZRepositorySupport::CurrentMessageWithDetail());
            return false;
        }
    }

    // For a completion step that leaves out records of a saved copy (ones the configuration no longer
    // knows): keeps the text the collection was read from under its entry name + suffix (the newest
    // one replaces an older one), so nothing of the player's is lost when the trimmed collection is
    // written back. The entry written; none when the collection did not come from a saved copy or the
    // text could not be kept (then the step must not drop anything).
    std::optional<std::string> KeepSavedCopyAside(const CollectionPtr& collection,
                                                  const std::string& suffix) {
        for (std::size_t i = 0; i < _dataCollectionList.size() && i < _savedText.size(); ++i)
            if (_dataCollectionList[i] == collection && _savedText[i])
                return _dataProcessorPersistent.StoreRawAside(collection->Path + _config.Key(), suffix,
                                                              *_savedText[i]);
        return std::nullopt;
    }
    // Whether the collection was read from the player's saved copy (not the packaged default).
    bool CameFromSavedCopy(const CollectionPtr& collection) const {
        for (std::size_t i = 0; i < _dataCollectionList.size() && i < _savedText.size(); ++i)
            if (_dataCollectionList[i] == collection)
                return _savedText[i].has_value();
        return false;
    }

    // Writes one collection as the saved copy under its Path followed by Key.
    void SaveDataCollection(const TDataCollection& collection) {
        _dataProcessorPersistent.Save(collection.Path + _config.Key(), collection);
    }

    ZDataProcessor _dataProcessorLocal;
    ZDataProcessor _dataProcessorPersistent;
    ZRepositoryConfig _config;
    bool _isDirty = false;
    CollectionPtr _dataCollection;
    std::vector<CollectionPtr> _dataCollectionList;

private:
    CollectionPtr LoadPackagedDefault(const std::string& key) {
        CollectionPtr local = _dataProcessorLocal.template Load<TDataCollection>(key);
        if (!local)
            throw std::runtime_error("The packaged default is missing");
        return local;
    }

    // Called while the failure is in flight; false when the text could not be kept (then the load
    // fails instead, so the saved copy is not replaced).
    bool KeepSavedTextAside(const std::string& typeName, const std::string& key, const std::string& raw) {
        std::string message = ZRepositorySupport::CurrentMessageWithDetail();
        auto aside = _dataProcessorPersistent.StoreRawAside(key, ZRepositorySupport::kCorruptSuffix, raw);
        if (!aside)
            return false;
        ZRepositorySupport::LogRecovered(typeName, key, message, *aside);
        return true;
    }

    // The load and completion hooks of one collection. A saved copy they fail on is replaced by the
    // packaged default, which goes through them again; false when that fails too.
    bool RunLoadHooks(std::size_t i) {
        CollectionPtr c = _dataCollectionList[i];
        const std::string key = c->Path + _config.Key();
        const std::string typeName = TypeName();
        std::string message;
        try {
            OnLoadDataCollection(c);
            OnInjectDataCollection(c);
            return true;
        } catch (...) {
            message = ZRepositorySupport::CurrentMessageWithDetail();
            if (_savedText[i] && KeepSavedTextAside(typeName, key, *_savedText[i])) {
                try {
                    CollectionPtr local = LoadPackagedDefault(key);
                    OnMergeDataCollection(local, local);
                    local->FileName = c->FileName;
                    local->Path = c->Path;
                    _dataCollectionList[i] = local;
                    _savedText[i].reset();
                    OnLoadDataCollection(local);
                    OnInjectDataCollection(local);
                    return true;
                } catch (...) {
                    message = ZRepositorySupport::CurrentMessageWithDetail();
                }
            }
        }
        NoteLoadFailure(typeName, key, message);
        // A half-completed collection is not the one in use.
        if (_dataCollection == c || _dataCollection == _dataCollectionList[i])
            _dataCollection = std::make_shared<TDataCollection>();
        return false;
    }

    void NoteLoadFailure(const std::string& typeName, const std::string& key, const std::string& message) {
        ZRepositorySupport::LogLoadError(typeName, key, message);
        if (_loadFailure.empty())
            _loadFailure = key + ": " + message;
    }

    ZRepositoryLoadEvent _onLoadSuccess;
    ZRepositoryLoadEvent _onLoadFail;
    int _saveCount = 0;
    std::string _loadFailure;                            // the first failure of the last load
    std::vector<std::optional<std::string>> _savedText;  // per loaded collection: the saved text it came from
};

}  // namespace framework
