#pragma once
// One asset group seen whole: its locations of every kind, what is left to download, loading and
// releasing everything at once, and lookups by name. Tools, tests and the render layer use it; the
// game's own group wrapper drives the store kind by kind in its fixed order.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectTemplate.h"

namespace engine {

class AssetGroup {
public:
    AssetGroup(AssetStore& store, std::string key) : _store(store), _key(std::move(key)) {}
    const std::string& key() const { return _key; }

    // Looks up the locations of every kind; false (with the reason) when the group is not available.
    bool Init(std::string* error = nullptr);
    const std::vector<AssetLocation>& Locations(AssetKind kind) const;
    std::int64_t DownloadSize();
    std::shared_ptr<const AssetDownload> Download();

    // Loads every kind (blocking); false when any kind could not be loaded (what loaded stays).
    bool Load();
    void Release();
    bool isLoaded() const { return _loaded; }

    // The first loaded asset of the type with exactly that name, or null.
    template <class T>
    std::shared_ptr<const T> Find(const std::string& name) const {
        for (auto& a : _assets)
            if (a->name() == name)
                if (auto t = std::dynamic_pointer_cast<const T>(a))
                    return t;
        return nullptr;
    }
    // A single sprite of that name, else a sprite packed in one of the group's atlases.
    SpritePtr FindSprite(const std::string& name) const;
    const std::vector<AssetPtr>& assets() const { return _assets; }

    // Builds a template of the group (null, with a console error, when the group has none of that name).
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr) const;

private:
    AssetStore& _store;
    std::string _key;
    std::vector<std::vector<AssetLocation>> _locations = std::vector<std::vector<AssetLocation>>(8);
    std::vector<AssetPtr> _assets;
    bool _loaded = false;
};

}  // namespace engine
