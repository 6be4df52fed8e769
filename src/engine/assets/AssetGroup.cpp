/*
 * Gathers a group's locations kind by kind from the store, then downloads, loads and releases them
 * together and finds loaded assets by name. Init comes first, because the download and load calls
 * work from the locations it stores. Loaded assets of all kinds share one list, which the lookups
 * search.
 */
#include "engine/assets/AssetGroup.h"

#include "engine/core/Console.h"

namespace engine {
namespace {
constexpr AssetKind kAllKinds[] = {AssetKind::SpriteAtlas, AssetKind::Sprite,    AssetKind::GameObject,
                                   AssetKind::Material,    AssetKind::TextAsset, AssetKind::ScriptableObject,
                                   AssetKind::AudioClip,   AssetKind::Font};
}

// Stops at the first kind that fails; kinds already looked up keep their new locations.
bool AssetGroup::Init(std::string* error) {
    for (AssetKind k : kAllKinds) {
        std::string why;
        auto found = _store.LoadResourceLocations(_key, k, &why);
        // Failure is recognised by the reason text, not by an empty result, so a group may lack
        // some kinds.
        if (!why.empty()) {
            if (error)
                *error = why;
            return false;
        }
        // Only the group's own entries: a label shared with other groups does not pull theirs in.
        std::erase_if(found, [&](const AssetLocation& l) { return l.group != _key; });
        // The enum value is the index, so the table needs a slot for every kind.
        _locations[static_cast<std::size_t>(k)] = std::move(found);
    }
    return true;
}

const std::vector<AssetLocation>& AssetGroup::Locations(AssetKind kind) const {
    return _locations[static_cast<std::size_t>(kind)];
}

std::int64_t AssetGroup::DownloadSize() {
    std::int64_t total = 0;
    for (auto& l : _locations)
        total += _store.GetDownloadSize(l);
    return total;
}

// Joins the kinds into one request, so a single status covers the whole group.
std::shared_ptr<const AssetDownload> AssetGroup::Download() {
    std::vector<AssetLocation> all;
    for (auto& l : _locations)
        all.insert(all.end(), l.begin(), l.end());
    return _store.DownloadDependencies(all);
}

bool AssetGroup::Load() {
    if (_loaded)
        return true;
    bool ok = true;
    for (auto& l : _locations) {
        auto loaded = _store.LoadAssets(l);
        if (!loaded) {
            ok = false;
            // A failed kind is passed over and the rest still load.
            continue;
        }
        _assets.insert(_assets.end(), loaded->begin(), loaded->end());
    }
    _loaded = true;
    return ok;
}

// Locations are kept, so Load can run again without another Init.
void AssetGroup::Release() {
    _store.Release(_assets);
    _assets.clear();
    _loaded = false;
}

SpritePtr AssetGroup::FindSprite(const std::string& name) const {
    if (auto s = Find<SpriteAsset>(name))
        return s;
    // Atlases are tried in load order, and the first holding the name wins.
    for (auto& a : _assets)
        if (auto atlas = std::dynamic_pointer_cast<const SpriteAtlasAsset>(a))
            if (auto s = atlas->GetSprite(name))
                return s;
    return nullptr;
}

GameObject* AssetGroup::Instantiate(const std::string& name, Transform* parent) const {
    auto t = Find<ObjectTemplate>(name);
    if (!t) {
        Console::Error("Asset group '" + _key + "' has no template '" + name + "'");
        return nullptr;
    }
    return t->Instantiate(parent);
}

}  // namespace engine
